#include "core/reflection/TypeName.h"

#include <unordered_map>

#include "tools/log/TypeName.h"

namespace Game {

const std::string& FullTypeName(std::type_index type) {
    // Demangling allocates; error paths and lookups ask for the same few types.
    static std::unordered_map<std::type_index, std::string> cache;
    auto it = cache.find(type);
    if (it == cache.end()) {
        it = cache.emplace(type, Velto::Tools::Log::TypeName::Demangle(type.name())).first;
    }
    return it->second;
}

}  // namespace Game
