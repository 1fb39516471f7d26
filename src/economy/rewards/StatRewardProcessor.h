/*
 * Ties StatRewardModel to the stats system; the base class checks the class before the typed
 * GiveReward here runs.
 */
#pragma once

#include "economy/rewards/RewardProcessorBase.h"
#include "economy/rewards/StatRewardModel.h"

namespace Game {

class IStatsSystem;

class StatRewardProcessor final : public RewardProcessorBase<StatRewardModel> {
public:
    StatRewardProcessor();

protected:
    void GiveReward(const StatRewardModel& reward) override;

private:
    IStatsSystem& _statsSystem;
};

}  // namespace Game
