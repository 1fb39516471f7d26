/*
 * Stores service entries in a vector indexed by type slot. An unset entry means nothing is
 * registered there, and Remove writes one back rather than shrinking the table. Add refuses an
 * occupied slot, so replacing a service takes a Remove first.
 */
#include "core/services/SimpleServiceLocator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/reflection/TypeName.h"

namespace Game::Services {

const ServiceEntry& SimpleServiceLocator::Find(const ServiceKey& key) const {
    if (key.Slot >= _services.size() || !_services[key.Slot].IsSet()) {
        throw std::runtime_error(fmt::format("Can't resolve service of type {0}", FullTypeName(*key.Type)));
    }
    return _services[key.Slot];
}

void SimpleServiceLocator::Add(const ServiceKey& key, const ServiceEntry& entry) {
    if (!entry.IsSet()) {
        throw std::runtime_error("Service is null");
    }
    if (key.Slot < _services.size() && _services[key.Slot].IsSet()) {
        throw std::runtime_error(fmt::format("Service of type {0} already registered", FullTypeName(*key.Type)));
    }
    // A type gets its slot when its key is first made, even by a lookup, so gaps can appear: slot
    // 3 in an empty table resizes it to 4 and leaves 0 to 2 unset.
    if (key.Slot >= _services.size()) {
        _services.resize(key.Slot + 1);
    }
    _services[key.Slot] = entry;
}

void SimpleServiceLocator::Remove(const ServiceKey& key, bool hasService) {
    if (!hasService) {
        throw std::runtime_error("Service is null");
    }
    if (key.Slot < _services.size()) {
        _services[key.Slot] = ServiceEntry();
    }
}

}  // namespace Game::Services
