#pragma once

#include <vector>

namespace Models {
class StageBoss;
class StageLevel;
namespace Stage {
class GuestSpawnChance;
class StageData;
}  // namespace Stage
}  // namespace Models

namespace Game::Systems::Stage {

// One stage as the stage systems play it; read-only after construction.
class StageGameData {
public:
    explicit StageGameData(const Models::Stage::StageData& data);

    const Models::StageLevel* StageLevel;
    // Carried with the stage; no system reads them.
    std::vector<const Models::Stage::GuestSpawnChance*> GuestsSpawnChances;
    const Models::StageBoss* Boss;
    float SpawnDelay;
    int FoesPerWave;
    int WavesAmount;
};

}  // namespace Game::Systems::Stage
