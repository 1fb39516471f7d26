/*
 * Keeps one process-wide table of component types, searchable by name or by C++ type. A lookup by
 * type first finds the name and then the entry, so Add has to fill both maps.
 */
#include "engine/templates/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace Engine {
namespace {

struct RegistryState {
    // Pointers returned by Find stay valid as more types are added, because map nodes do not move.
    // std::less<> allows searching by string_view without building a string.
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};

RegistryState& State() {
    // Created on first use and never deleted, so it remains usable while other statics are
    // destroyed.
    static auto* state = new RegistryState();
    return *state;
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, const std::type_info& type, Factory factory, Reader reader) {
    RegistryState& s = State();
    if (typeName.empty()) throw std::invalid_argument("A component type needs a name");
    // The same type under the same name passes and has its factory and reader replaced.
    if (const auto it = s.byName.find(typeName); it != s.byName.end() && *it->second.type != type) {
        throw std::logic_error(fmt::format("Component type {0} already registered", typeName));
    }
    s.nameByType[std::type_index(type)] = typeName;
    Entry& entry = s.byName[typeName];
    entry.typeName = typeName;
    entry.type = &type;
    entry.factory = std::move(factory);
    entry.reader = std::move(reader);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) {
    const RegistryState& s = State();
    const auto it = s.byName.find(typeName);
    return it == s.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) {
    const RegistryState& s = State();
    const auto it = s.nameByType.find(std::type_index(type));
    return it == s.nameByType.end() ? nullptr : Find(it->second);
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : State().byName) names.push_back(name);
    return names;
}

}  // namespace Engine
