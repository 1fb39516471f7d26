#pragma once

#include "core/models/ChefInteractiveType.h"
#include "engine/scene/Component.h"

namespace Game::Waves {

// Marks the point of a chef action in the scene.
class ChefActionPoint : public Engine::Component {
public:
    Models::ChefInteractiveType ActionId = Models::ChefInteractiveType::None;
};

}  // namespace Game::Waves
