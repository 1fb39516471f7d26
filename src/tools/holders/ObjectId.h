#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velto::Tools::ObjectsHolder {

// Makes its scene object findable by a string id through ObjectsHolder.
class ObjectId : public Engine::Component {
public:
    std::string objectId;
    // Registered only while active; when false, from creation to destruction.
    bool whenActive = true;

    const std::string& Id() const { return objectId; }
    // Renames a live component; an empty id is refused.
    void SetId(const std::string& id);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    bool _registered = false;
};

}  // namespace Velto::Tools::ObjectsHolder
