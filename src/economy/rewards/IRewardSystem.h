/*
 * Lets callers hand over rewards, singly or as a list, without knowing which processor gives them.
 */
#pragma once

#include <vector>

#include "economy/rewards/IRewardModel.h"

namespace Game {

class IRewardSystem {
public:
    virtual ~IRewardSystem() = default;

    virtual void GiveReward(const IRewardModel& reward) = 0;
    // In their order.
    virtual void GiveRewards(const std::vector<const IRewardModel*>& rewards) = 0;
};

}  // namespace Game
