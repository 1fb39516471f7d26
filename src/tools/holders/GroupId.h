#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velto::Tools::GroupsHolder {

// Puts its scene object into a named group of GroupsHolder for its whole
// life, whether active or not.
class GroupId : public Engine::Component {
public:
    std::string groupId;

    const std::string& Id() const { return groupId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

}  // namespace Velto::Tools::GroupsHolder
