#pragma once

#include <memory>

namespace Velto::Tools {

// Process-wide instance of a plain class: class Foo : public Singleton<Foo>.
// Every construction registers itself, so a later one replaces an earlier
// one; Instance() constructs one only when none is registered.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (_instance == nullptr) {
            _owned.reset(new T());
        }
        return *static_cast<T*>(_instance);
    }

    static bool HasInstance() { return _instance != nullptr; }

    // Destroys the instance Instance() created and forgets the registered one
    // (tests, fresh starts).
    static void ResetInstance() {
        _owned.reset();
        _instance = nullptr;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The base pointer is kept (not T*): casting `this` to T is only valid
    // once T's constructor has run and before its destructor starts.
    Singleton() { _instance = this; }
    virtual ~Singleton() {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    static inline Singleton* _instance = nullptr;
    static inline std::unique_ptr<T> _owned;
};

}  // namespace Velto::Tools
