#pragma once

#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Transform;
}

namespace Game::Waves {

// One entrance of the room: the guests' queue starts here.
class SpawnSceneData : public Velto::Tools::RequiredFieldsComponent {
public:
    // Its position is the queue's tail; its forward is the way the queue grows.
    Engine::Transform* Anchor = nullptr;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override { fields.Add("Anchor", Anchor); }
};

}  // namespace Game::Waves
