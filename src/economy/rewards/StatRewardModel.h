#pragma once

#include "core/models/StatType.h"
#include "economy/rewards/IRewardModel.h"

namespace Game {

// A raise of one stat. Equal when stat and value are.
class StatRewardModel final : public IRewardModel {
public:
    StatRewardModel() = default;
    StatRewardModel(Models::StatType statType, float statValue) : StatType(statType), StatValue(statValue) {}

    bool operator==(const StatRewardModel& other) const {
        return StatType == other.StatType && StatValue == other.StatValue;
    }

    Models::StatType StatType = Models::StatType::Attack;
    float StatValue = 0.0f;
};

}  // namespace Game
