#pragma once

#include <memory>

#include "gameplay/guests/StageGuestModel.h"

namespace Game {
class BalanceModel;
}
namespace Game::Waves {
class StageSceneData;
}

namespace Game::Systems::Stage::Guests {

// Makes guests: hunger from the stage curve, placed at a random entrance.
class StageGuestFactory {
public:
    StageGuestFactory();

    // healthDefault × healthFactor^(stageNumber − 1), rounded halves to even.
    std::unique_ptr<Data::StageGuestModel> CreateGuest(int stageNumber) const;
    int GetGuestHealth(int stageNumber) const;

private:
    BalanceModel& _balanceModel;
    Waves::StageSceneData& _sceneData;
};

}  // namespace Game::Systems::Stage::Guests
