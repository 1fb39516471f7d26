/*
 * Ties the registration of an id to the component's life cycle, as whenActive selects. Register
 * and Unregister test _registered first, so OnEnable after Awake or OnDestroy after OnDisable does
 * no work twice.
 */
#include "tools/holders/ObjectId.h"

#include "tools/holders/ObjectsHolder.h"
#include "tools/log/Log.h"

namespace Velto::Tools::ObjectsHolder {

void ObjectId::SetId(const std::string& id) {
    if (id.empty()) {
        Log::Log::Error(this, "New objectId must be not null");
        return;
    }
    // Has to come before the assignment, because the registry removes the entry by the current id.
    Unregister();
    objectId = id;
    Register();
}

void ObjectId::Awake() {
    if (!whenActive) Register();
}

void ObjectId::OnEnable() {
    Register();
}

void ObjectId::OnDisable() {
    if (whenActive) Unregister();
}

void ObjectId::OnDestroy() {
    Unregister();
}

void ObjectId::Register() {
    if (_registered || objectId.empty()) return;
    _registered = true;
    ObjectsHolder::RegisterObject(*this);
}

void ObjectId::Unregister() {
    if (!_registered) return;
    _registered = false;
    if (!objectId.empty()) ObjectsHolder::UnregisterObject(*this);
}

}  // namespace Velto::Tools::ObjectsHolder
