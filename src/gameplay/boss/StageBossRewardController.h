/*
 * Declares the payer of boss rewards, which keeps only references and no state of its own.
 */
#pragma once

namespace Game {
class BalanceModel;
class IRewardSystem;
}  // namespace Game

namespace Game::Systems::Stage {
class StageSystemModel;
}

namespace Game::Systems::Stage::Boss {

class StageBossViewController;

// Pays a beaten boss in soft currency: rewardSoftBase × rewardSoftFactor^stage.
class StageBossRewardController {
public:
    StageBossRewardController(const StageSystemModel& stageSystemModel, StageBossViewController& viewController);

    void GiveReward();
    void GiveSoft(int stageNumber);
    // Only computes the amount, so it can be asked without paying anything.
    int GetSoftAmount(int stageNumber) const;

private:
    // None of these are owned; all must outlive this controller.
    const StageSystemModel& _stageSystemModel;
    BalanceModel& _balanceModel;
    IRewardSystem& _rewardSystem;
    StageBossViewController& _viewController;
};

}  // namespace Game::Systems::Stage::Boss
