#pragma once

#include "core/models/ChefInteractiveType.h"

namespace Engine {
class Transform;
}

namespace Game::Systems::Chef {

// A station where the chef stands to act.
struct ChefSpotSceneData {
    Models::ChefInteractiveType AttackId = Models::ChefInteractiveType::None;
    // The chef's position and facing at the station.
    Engine::Transform* StandPoint = nullptr;
    // Seconds of the station's action animation.
    float AnimDuration = 0.0f;
};

}  // namespace Game::Systems::Chef
