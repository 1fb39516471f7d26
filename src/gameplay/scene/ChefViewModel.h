#pragma once

#include "core/models/ChefInteractiveType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Game::Systems::Chef {

// What the chef is doing: its station, its move and where it stands.
class ChefViewModel : public Engine::Component {
public:
    Models::ChefInteractiveType ActionId = Models::ChefInteractiveType::None;
    // Seconds until the chef moves to the next station; 0 starts at once.
    float AnimationTimeLeft = 0.0f;
    Engine::Vector2 MotionAnimationVector{};
    Engine::Vector3 Position{};
    Engine::Quaternion Rotation{};
    bool IsInMotion = false;
};

}  // namespace Game::Systems::Chef
