#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balance/ConfigRegistry.h"

namespace Models {

// Resolves a list reference on its first use and keeps the result; an absent
// id array gives an empty list, kept the same way. Ids that do not resolve
// are logged by the registry and left out.
template <class T>
const std::vector<const T*>& ResolveReferenceList(const std::vector<std::string>& ids,
                                                  std::optional<std::vector<const T*>>& resolved) {
    if (!resolved) {
        std::vector<const T*> list;
        list.reserve(ids.size());
        for (const std::string& id : ids) {
            if (const T* record = Game::ConfigRegistry::GetModelByConfigId<T>(id)) {
                list.push_back(record);
            }
        }
        resolved = std::move(list);
    }
    return *resolved;
}

}  // namespace Models
