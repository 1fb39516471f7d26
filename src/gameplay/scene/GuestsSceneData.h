#pragma once

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game::Waves {

class SpawnSceneData;
class TableSceneData;

// The guests' half of the stage scene.
struct GuestsSceneData {
    std::vector<TableSceneData*> Tables;
    std::vector<SpawnSceneData*> Spawns;
    // Shown while guests are served.
    Engine::SceneObject* Environment = nullptr;
};

}  // namespace Game::Waves
