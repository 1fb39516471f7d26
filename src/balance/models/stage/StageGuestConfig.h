/*
 * Settings shared by ordinary guests: what waiting costs in mood, what a guest pays and how much
 * it eats.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {
class GuestDiscontent;
}

namespace Models::Stage {

// One instance. Guest hunger and rewards are curves over the stage index.
class StageGuestConfig final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "StageGuestConfig";

    const Models::GuestDiscontent* WaitingSeatDiscontent() const;
    const Models::GuestDiscontent* WaitingDishDiscontent() const;

    std::string ConfigIdWaitingSeatDiscontent;
    std::string ConfigIdWaitingDishDiscontent;
    // The range check wants both reward factors above zero, while the bases may be zero.
    float RewardSoftFactor = 0.0f;
    std::int32_t RewardSoftBase = 0;
    float RewardXpFactor = 0.0f;
    std::int32_t RewardXpBase = 0;
    float EatingCooldown = 0.0f;
    // Must be above zero, and HealthDefault at least 1, so the defaults here do not pass.
    float HealthFactor = 0.0f;
    std::int32_t HealthDefault = 0;
};

}  // namespace Models::Stage
