/*
 * Turns one guest's payment into two grants through the reward system, soft currency and
 * experience, each sized by a curve from the guest balance config. GiveReward reads the stage
 * number once and passes it to both, so they are computed for the same stage. The soft grant also
 * drives the view's text and effect, while experience is granted without either.
 */
#include "gameplay/guests/StageGuestRewardController.h"

#include "balance/BalanceModel.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "core/math/GameMath.h"
#include "core/models/ResourceType.h"
#include "core/services/SL.h"
#include "economy/rewards/IRewardSystem.h"
#include "economy/rewards/ResourceRewardModel.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/stage/StageSystemModel.h"

namespace Game::Systems::Stage::Guests {

StageGuestRewardController::StageGuestRewardController(const StageSystemModel& stageSystemModel,
                                                       Waves::StageGuestViewController& viewController)
    : _stageSystemModel(stageSystemModel),
      _balanceModel(Services::SL::Resolve<BalanceModel>()),
      _rewardSystem(Services::SL::Resolve<IRewardSystem>()),
      _viewController(viewController) {}

void StageGuestRewardController::GiveReward(const Data::IStageGuestInfo& guest) {
    const int stageNumber = _stageSystemModel.CurrentStageIndex();
    ++_paidGuestsCount;
    GiveSoft(stageNumber, guest);
    GiveExperience(stageNumber);
}

int StageGuestRewardController::GetSoftAmount(int stageNumber) const {
    const auto* config = _balanceModel.StageGuestConfig;
    // Without a config the amount is 0, and GiveSoft still grants and shows that 0.
    if (config == nullptr) return 0;
    // Stage 1 has exponent 0 and pays the plain base; base 10 and factor 2 give 10 × 2^2 = 40 at
    // stage 3.
    return GameMath::RoundedCurve(static_cast<float>(config->RewardSoftBase), config->RewardSoftFactor,
                                  static_cast<float>(stageNumber - 1));
}

int StageGuestRewardController::GetExperienceAmount(int stageNumber) const {
    const auto* config = _balanceModel.StageGuestConfig;
    if (config == nullptr) return 0;
    // The exponent is one higher than for soft, so stage 1 already applies the factor once: base
    // 10 and factor 2 give 20.
    return GameMath::RoundedCurve(static_cast<float>(config->RewardXpBase), config->RewardXpFactor,
                                  static_cast<float>(stageNumber));
}

void StageGuestRewardController::GiveSoft(int stageNumber, const Data::IStageGuestInfo& guest) {
    const int amount = GetSoftAmount(stageNumber);
    _rewardSystem.GiveReward(ResourceRewardModel(amount, Models::ResourceType::Soft));
    _viewController.ShowSoftText(static_cast<float>(amount), guest);
    _viewController.PlaySoftRewardVfx(guest);
}

void StageGuestRewardController::GiveExperience(int stageNumber) {
    _rewardSystem.GiveReward(ResourceRewardModel(GetExperienceAmount(stageNumber), Models::ResourceType::Experience));
}

}  // namespace Game::Systems::Stage::Guests
