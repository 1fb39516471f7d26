#pragma once

#include <typeindex>

#include "economy/rewards/IRewardModel.h"

namespace Game {

// Gives rewards of one model class.
class IRewardProcessor {
public:
    virtual ~IRewardProcessor() = default;

    virtual std::type_index RewardModelType() const = 0;
    virtual void GiveReward(const IRewardModel& reward) = 0;
};

}  // namespace Game
