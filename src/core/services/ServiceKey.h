#pragma once

#include <cstddef>
#include <typeinfo>

#include "core/reflection/TypeSlots.h"

namespace Game::Services {

// Identity of a service type: its dense slot and its type information.
struct ServiceKey {
    std::size_t Slot;
    const std::type_info* Type;

    static ServiceKey Of(const std::type_info& type) { return {TypeSlots<ServiceKey>::Of(type), &type}; }

    template <class T>
    static const ServiceKey& Of() {
        static const ServiceKey key{TypeSlots<ServiceKey>::Of<T>(), &typeid(T)};
        return key;
    }
};

}  // namespace Game::Services
