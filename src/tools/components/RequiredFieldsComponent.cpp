/*
 * Checks that components have their declared fields set: each component fills a fresh list, and
 * the unset required entries in it are logged and counted. The tree-wide check adds up the
 * per-component counts, so a result of zero means that nothing was missing.
 */
#include "tools/components/RequiredFieldsComponent.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"
#include "tools/utils/TransformUtils.h"

namespace Velto::Tools {

int RequiredFieldsComponent::Validate() const {
    RequiredFieldList fields;
    // A virtual call: the base version declares nothing, so a component without its own override
    // counts 0 here.
    DeclareFields(fields);
    int missing = 0;
    for (const RequiredFieldList::Field& field : fields.Fields()) {
        if (!field.required || field.isSet) {
            continue;
        }
        ++missing;
        Log::Log::Error(this, fmt::format("Field <b>{0}</b> not set in component <b>{1}</b> with hierarchy <b>{2}</b>",
                                          field.name, Log::TypeName::Short(typeid(*this)),
                                          TransformUtils::GetPath(this)));
    }
    return missing;
}

int RequiredFieldsComponent::ValidateAll(const Engine::SceneObject& root) {
    std::vector<RequiredFieldsComponent*> components;
    root.GetComponentsInChildren<RequiredFieldsComponent>(components, true);
    int missing = 0;
    for (const RequiredFieldsComponent* component : components) {
        missing += component->Validate();
    }
    return missing;
}

}  // namespace Velto::Tools
