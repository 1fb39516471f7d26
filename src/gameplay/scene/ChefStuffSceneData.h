#pragma once

#include <string>

#include "core/models/ChefInteractiveType.h"

namespace Engine {
class SceneObject;
}

namespace Game::Systems::Chef {

// A station prop that plays along with the chef's action.
struct ChefStuffSceneData {
    Models::ChefInteractiveType ChefActionId = Models::ChefInteractiveType::None;
    // Asset address of the prop's animation controller.
    std::string AnimatorController;
    Engine::SceneObject* ViewObject = nullptr;
    float TransitionOffset = 0.0f;
    float TransitionDuration = 0.0f;
};

}  // namespace Game::Systems::Chef
