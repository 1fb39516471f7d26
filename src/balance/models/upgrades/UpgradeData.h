/*
 * Start value, step, level limits and price curve of one stat's upgrades, with the resource they
 * are paid in.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "core/models/ResourceType.h"
#include "core/models/StatType.h"

namespace Models::Upgrades {

// One upgrade track per stat. MaxLevel -1 means no cap.
class UpgradeData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "UpgradeData";

    Models::ResourceType PriceResourceType = Models::ResourceType::Unknown;
    float StartValue = 0.0f;
    std::int32_t StartLevel = 0;
    // Unless it is -1 it must not be below StartLevel: with StartLevel 1, a MaxLevel of 0 is
    // reported.
    std::int32_t MaxLevel = 0;
    float PriceFactor = 0.0f;
    Models::StatType Type = Models::StatType::Attack;
    std::int32_t PriceBase = 0;
    float ValueStep = 0.0f;
};

}  // namespace Models::Upgrades
