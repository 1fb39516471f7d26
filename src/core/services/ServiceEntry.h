#pragma once

#include <cstddef>
#include <typeinfo>

namespace Game::Services {

// One registered service: a non-owning pointer plus the static type it was
// registered with, so a lookup can check the conversion it is asked for.
class ServiceEntry {
public:
    ServiceEntry() = default;

    template <class T>
    static ServiceEntry Of(T* service) {
        ServiceEntry entry;
        entry._service = const_cast<void*>(static_cast<const void*>(service));
        entry._type = &typeid(T);
        entry._throwPointer = &ThrowPointer<T>;
        return entry;
    }

    bool IsSet() const { return _type != nullptr; }

    // The service as a T; throws std::bad_cast when it is not one.
    template <class T>
    T& As() const {
        if (_type == &typeid(T) || *_type == typeid(T)) {
            return *static_cast<T*>(_service);
        }
        // Registered under another static type: let the language's own
        // pointer conversion rules decide whether it is a T.
        try {
            _throwPointer(_service);
        } catch (T* converted) {
            return *converted;
        } catch (...) {
        }
        throw std::bad_cast();
    }

private:
    template <class T>
    [[noreturn]] static void ThrowPointer(void* service) {
        throw static_cast<T*>(service);
    }

    void* _service = nullptr;
    const std::type_info* _type = nullptr;
    void (*_throwPointer)(void*) = nullptr;
};

}  // namespace Game::Services
