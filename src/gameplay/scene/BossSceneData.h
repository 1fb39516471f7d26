#pragma once

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game::Waves {

// The boss area of the stage scene.
struct BossSceneData {
    // Where the boss table's dishes stand.
    Engine::Transform* DishesAnchor = nullptr;
    // Where the boss stands.
    Engine::Transform* BossAnchor = nullptr;
    // Where the dish being eaten is put.
    Engine::Transform* EatingDishAnchor = nullptr;
    // Shown during a boss fight.
    Engine::SceneObject* Environment = nullptr;
};

}  // namespace Game::Waves
