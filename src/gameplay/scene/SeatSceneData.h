#pragma once

#include <vector>

#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Transform;
}

namespace Game::Waves {

// One seat at a table, with the way a guest walks to it.
class SeatSceneData : public Velto::Tools::RequiredFieldsComponent {
public:
    // Unique across the whole room.
    int SeatId = 0;
    // Place and facing of the seated guest.
    Engine::Transform* GuestSeatAnchor = nullptr;
    // Ordered points from the room entrance to the seat; never empty.
    std::vector<Engine::Transform*> GuestWaypoints;
    Engine::Transform* DishAnchor = nullptr;
    Engine::Transform* ResourceVfxAnchor = nullptr;
    bool IsRight = false;
    bool UseLongResourcesVfx = false;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Waves
