#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {
class GuestDiscontent;
}

namespace Models::Stage {

// One instance. Health and soft reward of the boss are curves over the stage
// index; TimeToEat is the length of a fight in seconds.
class StageBossConfig final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "StageBossConfig";

    const Models::GuestDiscontent* WaitingDishDiscontent() const;

    std::string ConfigIdWaitingDishDiscontent;
    float HealthFactor = 0.0f;
    std::int32_t HealthDefault = 0;
    float RewardSoftFactor = 0.0f;
    std::int32_t RewardSoftBase = 0;
    float TimeToEat = 0.0f;
    float EatingCooldown = 0.0f;
};

}  // namespace Models::Stage
