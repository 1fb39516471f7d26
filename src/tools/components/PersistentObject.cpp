/*
 * Marks the component's scene object persistent as soon as the component awakes.
 */
#include "tools/components/PersistentObject.h"

#include "engine/scene/SceneObject.h"

namespace Velto::Tools {

void PersistentObject::Awake() {
    GetSceneObject().MarkPersistent();
}

}  // namespace Velto::Tools
