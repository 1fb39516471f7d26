#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Velto::Tools::GroupsHolder {

class GroupId;

// Process-wide registry of scene objects by group id, in registration order.
class GroupsHolder {
public:
    // Called by GroupId itself.
    static void RegisterGroup(GroupId& groupId);
    static void UnregisterGroup(GroupId& groupId);

    // The live members of the group; nullptr when it has none.
    static const std::vector<GroupId*>* GetGroupIds(const std::string& id);

    static inline std::unordered_map<std::string, std::vector<GroupId*>> GroupIdsById;
};

}  // namespace Velto::Tools::GroupsHolder
