/*
 * Raises the reward's stat by StatValue in the stats system, which is held by reference and must
 * outlive the processor.
 */
#include "economy/rewards/StatRewardProcessor.h"

#include "core/services/SL.h"
#include "economy/stats/IStatsSystem.h"

namespace Game {

StatRewardProcessor::StatRewardProcessor() : _statsSystem(Services::SL::Resolve<IStatsSystem>()) {}

void StatRewardProcessor::GiveReward(const StatRewardModel& reward) {
    _statsSystem.AddStatValue(reward.StatType, reward.StatValue);
}

}  // namespace Game
