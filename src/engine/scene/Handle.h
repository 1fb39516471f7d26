#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

// Weak reference to an engine object. Reads as empty once the object has been
// destroyed, so "was it destroyed?" is `!handle`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(T* object) : _object(object) {
        if (object != nullptr) {
            _life = static_cast<const Object*>(object)->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return (_life && _life->alive) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when the handle once pointed at an object that is gone now.
    bool IsDestroyed() const { return _object != nullptr && Get() == nullptr; }
    void Reset() { _object = nullptr; _life.reset(); }

    template <class U>
    Handle<U> Cast() const { return Handle<U>(dynamic_cast<U*>(Get())); }

    bool operator==(const Handle& other) const { return _object == other._object; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<const LifeToken> _life;
};

template <class T>
Handle<T> MakeHandle(T* object) { return Handle<T>(object); }
template <class T>
Handle<T> MakeHandle(T& object) { return Handle<T>(&object); }

}  // namespace Engine
