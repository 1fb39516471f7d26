/*
 * Works out the soft currency for a stage, hands it to the reward system and shows the same amount
 * on screen. GiveReward feeds the current stage into GiveSoft, which gets its amount from
 * GetSoftAmount.
 */
#include "gameplay/boss/StageBossRewardController.h"

#include "balance/BalanceModel.h"
#include "balance/models/stage/StageBossConfig.h"
#include "core/math/GameMath.h"
#include "core/models/ResourceType.h"
#include "core/services/SL.h"
#include "economy/rewards/IRewardSystem.h"
#include "economy/rewards/ResourceRewardModel.h"
#include "gameplay/boss/views/StageBossViewController.h"
#include "gameplay/stage/StageSystemModel.h"

namespace Game::Systems::Stage::Boss {

StageBossRewardController::StageBossRewardController(const StageSystemModel& stageSystemModel,
                                                     StageBossViewController& viewController)
    : _stageSystemModel(stageSystemModel),
      _balanceModel(Services::SL::Resolve<BalanceModel>()),
      _rewardSystem(Services::SL::Resolve<IRewardSystem>()),
      _viewController(viewController) {}

// The stage is read at the moment of payment, so it must not have advanced yet.
void StageBossRewardController::GiveReward() { GiveSoft(_stageSystemModel.CurrentStageIndex()); }

int StageBossRewardController::GetSoftAmount(int stageNumber) const {
    const auto* config = _balanceModel.StageBossConfig;
    if (config == nullptr) return 0;
    // The exponent is the stage number itself, unlike the boss's health, which uses one less: base
    // 50 and factor 1.2 give 72 at stage 2.
    return GameMath::RoundedCurve(static_cast<float>(config->RewardSoftBase), config->RewardSoftFactor,
                                  static_cast<float>(stageNumber));
}

void StageBossRewardController::GiveSoft(int stageNumber) {
    const int amount = GetSoftAmount(stageNumber);
    // Without a config the amount is 0, and a reward of 0 is still given and shown.
    _rewardSystem.GiveReward(ResourceRewardModel(amount, Models::ResourceType::Soft));
    _viewController.ShowSoftText(static_cast<float>(amount));
}

}  // namespace Game::Systems::Stage::Boss
