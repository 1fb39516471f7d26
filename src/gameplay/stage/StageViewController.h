#pragma once

namespace Game::Waves {
class StageSceneData;
}

namespace Game::Systems::Stage {

// Switches between the guests' scenery and the boss scenery.
class StageViewController {
public:
    // Resolves StageSceneData.
    StageViewController();

    void SwitchEnvironment(bool isBoss);

private:
    Waves::StageSceneData& _sceneData;
};

}  // namespace Game::Systems::Stage
