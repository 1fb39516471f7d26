/*
 * Tuning values of one guest type. The range check wants both speeds above zero, so a record left
 * at its defaults is reported.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "core/models/GuestType.h"

namespace Models::Stage {

class GuestData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "GuestData";

    float MovingSpeed = 0.0f;
    float EatingSpeed = 0.0f;
    std::string Name;
    Models::GuestType GuestType = Models::GuestType::StudenBoy;
    std::int32_t MaxCalories = 0;
};

}  // namespace Models::Stage
