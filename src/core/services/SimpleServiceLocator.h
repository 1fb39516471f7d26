#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/services/IServiceLocator.h"

namespace Game::Services {

// Maps a type to an existing instance. Owns nothing: the instances belong to
// the system holders. Entries live in a table indexed by the type's slot.
class SimpleServiceLocator : public IServiceLocator {
public:
    // Registers under TType (the service's own static type when omitted),
    // which is the only type it can be resolved by.
    template <class TType = void, class TServ>
        requires(std::is_void_v<TType> || std::is_convertible_v<TServ*, TType*>)
    void Register(TServ* service) {
        using Key = std::conditional_t<std::is_void_v<TType>, TServ, TType>;
        Register<Key>(typeid(Key), static_cast<Key*>(service));
    }

    // Throws "Service is null" or "Service of type {0} already registered".
    template <class T>
    void Register(const std::type_info& type, T* service) {
        Add(ServiceKey::Of(type), service == nullptr ? ServiceEntry() : ServiceEntry::Of(service));
    }

    // Removing a type that has no entry changes nothing.
    template <class TService>
    void Unregister(const std::type_info& type, TService* service) {
        Remove(ServiceKey::Of(type), service != nullptr);
    }

protected:
    const ServiceEntry& Find(const ServiceKey& key) const override;

private:
    void Add(const ServiceKey& key, const ServiceEntry& entry);
    void Remove(const ServiceKey& key, bool hasService);

    std::vector<ServiceEntry> _services;
};

}  // namespace Game::Services
