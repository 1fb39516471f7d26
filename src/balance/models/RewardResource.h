/*
 * A reward paying an amount of one resource type; the range check reports any amount below zero.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/RewardBase.h"
#include "core/models/ResourceType.h"

namespace Models {

class RewardResource final : public RewardBase {
public:
    static constexpr std::string_view KindName = "RewardResource";

    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    std::int32_t ResourceAmount = 0;
};

}  // namespace Models
