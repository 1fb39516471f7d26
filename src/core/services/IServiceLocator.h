#pragma once

#include "core/services/ServiceEntry.h"
#include "core/services/ServiceKey.h"

namespace Game::Services {

// Read side of the service registry. Lookup is by exact type: a service is
// found only under the type it was registered with.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // Throws when T has no entry, std::bad_cast when the entry is not a T.
    template <class T>
    T& Resolve() {
        return Find(ServiceKey::Of<T>()).template As<T>();
    }

    template <class T>
    void Resolve(T*& service) {
        service = &Resolve<T>();
    }

protected:
    // The entry registered under key; throws when there is none.
    virtual const ServiceEntry& Find(const ServiceKey& key) const = 0;
};

}  // namespace Game::Services
