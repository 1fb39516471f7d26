/*
 * Registers the component in its group on Awake and removes it on destruction; a component with an
 * empty id stays unregistered.
 */
#include "tools/holders/GroupId.h"

#include "tools/holders/GroupsHolder.h"

namespace Velto::Tools::GroupsHolder {

void GroupId::Awake() {
    if (groupId.empty()) return;
    _registered = true;
    GroupsHolder::RegisterGroup(*this);
}

void GroupId::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    GroupsHolder::UnregisterGroup(*this);
}

}  // namespace Velto::Tools::GroupsHolder
