#pragma once

#include <memory>

#include "gameplay/boss/StageBossModel.h"
#include "gameplay/boss/StageBossRewardController.h"
#include "gameplay/boss/StageBossTableController.h"
#include "tools/delegates/CallbackList.h"

namespace Models {
class GuestDiscontent;
}
namespace Game {
class BalanceModel;
}
namespace Game::Stage {
class ChefHealthDamageController;
}
namespace Game::Systems::Stage {
class StageSystemModel;
}

namespace Game::Systems::Stage::Boss {

class StageBossViewController;

// One timed boss fight at a time: the boss eats the newest dish of its
// table, and is beaten when its health is gone before the time is.
class StageBossController {
public:
    StageBossController(const StageSystemModel& stageSystemModel,
                        const Game::Stage::ChefHealthDamageController& chefHealthDamageController);
    ~StageBossController();
    StageBossController(const StageBossController&) = delete;
    StageBossController& operator=(const StageBossController&) = delete;

    StageBossModel& Model() { return _model; }
    const StageBossModel& Model() const { return _model; }
    const StageBossTableController& TableController() const { return *_tableController; }

    // Raised once when a fight ends, after Result is set.
    Velto::Tools::CallbackList<void()> BossFinished;

    // The stage's boss, health and time; nothing without stage data.
    void SetStage(int stageIndex);
    void SpawnBossView();
    void StartFight() { _model.State = StageBossState::Fight; }
    void Update();
    void CancelFight();
    void DestroyBossAndDishes();

    // healthDefault × healthFactor^(stageNumber − 1), rounded halves to even.
    int GetHealth(int stageNumber) const;

private:
    void ProcessTime();
    void TryStartNewDish();
    void ProcessWaitingDish();
    void ProcessEatingCooldown();
    void ProcessEating();
    void FinishFight();

    const int _waitingDishKey;
    const int _eatingDishKey;
    const int _disappearKey;
    std::unique_ptr<StageBossViewController> _viewController;
    std::unique_ptr<StageBossTableController> _tableController;
    std::unique_ptr<StageBossRewardController> _rewardController;
    const Game::Stage::ChefHealthDamageController& _chefHealthDamageController;
    BalanceModel& _balanceModel;
    const Models::GuestDiscontent* _discontentData;
    StageBossModel _model;
    const StageSystemModel& _stageSystemModel;
};

}  // namespace Game::Systems::Stage::Boss
