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
        return *_instance;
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
    Singleton() { _instance = static_cast<T*>(this); }
    virtual ~Singleton() {
        if (_instance == static_cast<T*>(this)) {
            _instance = nullptr;
        }
    }

private:
    static inline T* _instance = nullptr;
    static inline std::unique_ptr<T> _owned;
};

}  // namespace Velto::Tools
