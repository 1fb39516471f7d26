/*
 * Registers the two id components by name, each with a function that fills its public fields from
 * a FieldReader. The quoted field names are separate from the C++ members, so renaming a member
 * does not change them.
 */
#include "tools/holders/HolderComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "tools/holders/GroupId.h"
#include "tools/holders/ObjectId.h"

namespace Velto::Tools {

void RegisterHolderComponents() {
    using Engine::ComponentRegistry;
    using Engine::FieldReader;
    ComponentRegistry::Register<ObjectsHolder::ObjectId>("ObjectId",
                                                         [](ObjectsHolder::ObjectId& c, const FieldReader& f) {
                                                             f.Read("objectId", c.objectId);
                                                             f.Read("whenActive", c.whenActive);
                                                         });
    // GroupId looks at groupId only in Awake, so the value must be there by then.
    ComponentRegistry::Register<GroupsHolder::GroupId>(
        "GroupId", [](GroupsHolder::GroupId& c, const FieldReader& f) { f.Read("groupId", c.groupId); });
}

}  // namespace Velto::Tools
