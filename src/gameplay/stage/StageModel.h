/*
 * Holds the controller's state beside a reference to the saved progress, so wave changes reach the
 * profile directly.
 */
#pragma once

#include "gameplay/stage/StageProfile.h"
#include "gameplay/stage/StageState.h"

namespace Game::Systems::Stage {

class StageGameData;

struct StageModel {
    explicit StageModel(Data::StageProfile& profile) : Profile(profile) {}

    Game::StageState StageState = Game::StageState::Guests;
    // Null means no stage: no foes, no boss.
    const Stage::StageGameData* StageGameData = nullptr;
    // The saved profile's record, shared.
    Data::StageProfile& Profile;
};

}  // namespace Game::Systems::Stage
