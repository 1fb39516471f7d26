/*
 * Copies the numbers of a stage record but only points to its level and boss, so the balance data
 * must outlive it.
 */
#include "gameplay/stage/StageGameData.h"

#include "balance/models/stage/StageData.h"

namespace Game::Systems::Stage {

StageGameData::StageGameData(const Models::Stage::StageData& data)
    : StageLevel(data.StageLevel()),
      GuestsSpawnChances(data.GuestsSpawnChances()),
      Boss(data.Boss()),
      SpawnDelay(data.SpawnDelay),
      FoesPerWave(data.FoesPerWaveAmount),
      WavesAmount(data.WavesAmount) {}

}  // namespace Game::Systems::Stage
