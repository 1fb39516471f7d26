#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/models/ConfigRecord.h"

namespace Models {
class RewardBase;
}

namespace Models::Levels {

// From LevelValue on, the experience threshold of level L is
// ceil((L / X) ^ Y).
class LevelMilestone final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "LevelMilestone";

    // Resolved on the first call and kept.
    const std::vector<const Models::RewardBase*>& Rewards() const;

    std::vector<std::string> ConfigIdRewards;
    std::int32_t LevelValue = 0;
    float X = 0.0f;
    float Y = 0.0f;

private:
    mutable std::optional<std::vector<const Models::RewardBase*>> _rewards;
};

}  // namespace Models::Levels
