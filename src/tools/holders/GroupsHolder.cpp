/*
 * Maps each group id to the raw pointers of its members and drops the entry when the last one
 * leaves.
 */
#include "tools/holders/GroupsHolder.h"

#include <algorithm>

#include "tools/holders/GroupId.h"

namespace Velto::Tools::GroupsHolder {

void GroupsHolder::RegisterGroup(GroupId& groupId) {
    GroupIdsById[groupId.Id()].push_back(&groupId);
}

void GroupsHolder::UnregisterGroup(GroupId& groupId) {
    const auto it = GroupIdsById.find(groupId.Id());
    if (it == GroupIdsById.end()) return;
    std::vector<GroupId*>& members = it->second;
    // Keeps the remaining members in registration order.
    members.erase(std::remove(members.begin(), members.end(), &groupId), members.end());
    if (members.empty()) GroupIdsById.erase(it);
}

// The returned pointer leads into the map, so it dangles once the group's last member unregisters.
const std::vector<GroupId*>* GroupsHolder::GetGroupIds(const std::string& id) {
    const auto it = GroupIdsById.find(id);
    return it == GroupIdsById.end() ? nullptr : &it->second;
}

}  // namespace Velto::Tools::GroupsHolder
