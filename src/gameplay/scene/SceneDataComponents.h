#pragma once

namespace Game::Waves {

// Adds the stage scene data types (StageSceneData, TableSceneData,
// SeatSceneData, SpawnSceneData, ChefActionPoint, ChefViewModel, ChefView)
// to the component registry.
void RegisterSceneDataComponents();

}  // namespace Game::Waves
