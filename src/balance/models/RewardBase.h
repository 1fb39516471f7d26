/*
 * Lets records of different reward kinds be referenced through one type, as level milestones do.
 */
#pragma once

#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

// Base of rewards.
class RewardBase : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "RewardBase";

protected:
    RewardBase() = default;
};

}  // namespace Models
