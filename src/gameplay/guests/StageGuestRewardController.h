#pragma once

namespace Game {
class BalanceModel;
class IRewardSystem;
}  // namespace Game
namespace Game::Data {
class IStageGuestInfo;
}
namespace Game::Waves {
class StageGuestViewController;
}
namespace Game::Systems::Stage {
class StageSystemModel;
}

namespace Game::Systems::Stage::Guests {

// Pays a satisfied guest: soft currency (with its number and effect) and
// experience, both on curves over the stage index.
class StageGuestRewardController {
public:
    StageGuestRewardController(const StageSystemModel& stageSystemModel, Waves::StageGuestViewController& viewController);

    void GiveReward(const Data::IStageGuestInfo& guest);
    // rewardSoftBase × rewardSoftFactor^(stageNumber − 1).
    void GiveSoft(int stageNumber, const Data::IStageGuestInfo& guest);
    // rewardXpBase × rewardXpFactor^stageNumber.
    void GiveExperience(int stageNumber);

    int GetSoftAmount(int stageNumber) const;
    int GetExperienceAmount(int stageNumber) const;
    // Guests paid since this controller was made.
    int PaidGuestsCount() const { return _paidGuestsCount; }

private:
    const StageSystemModel& _stageSystemModel;
    BalanceModel& _balanceModel;
    IRewardSystem& _rewardSystem;
    Waves::StageGuestViewController& _viewController;
    int _paidGuestsCount = 0;
};

}  // namespace Game::Systems::Stage::Guests
