/*
 * Keeps the process-wide table from C++ type to record description that Register fills and Find
 * searches. It holds bare pointers, so a registered object must outlive the lookups; Of<T>()
 * passes its function-local static.
 */
#include "profile/controller/ProfileRecordType.h"

#include <unordered_map>

namespace Velto::Profile {
namespace {

// Built on the first call, so registration works even during static initialisation.
std::unordered_map<std::type_index, const ProfileRecordType*>& Registry() {
    static std::unordered_map<std::type_index, const ProfileRecordType*> registry;
    return registry;
}

}  // namespace

ProfileRecordType::ProfileRecordType(std::string name, std::type_index index, CreateFunction create,
                                     WriteFunction write, PopulateFunction populate)
    : _name(std::move(name)), _index(index), _create(create), _write(write), _populate(populate) {}

const ProfileRecordType* ProfileRecordType::Find(std::type_index type) {
    const auto& registry = Registry();
    const auto it = registry.find(type);
    return it == registry.end() ? nullptr : it->second;
}

// emplace leaves an entry that is already there unchanged.
void ProfileRecordType::Register(const ProfileRecordType& type) { Registry().emplace(type._index, &type); }

}  // namespace Velto::Profile
