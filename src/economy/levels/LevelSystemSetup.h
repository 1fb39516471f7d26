#pragma once

#include <cstdint>

namespace Game {

// The level as shown. Equal when the fields are.
class LevelSystemSetup {
public:
    bool operator==(const LevelSystemSetup&) const = default;

    std::int32_t CurrentLevel = 0;
    std::int32_t CurrentExperienceAmount = 0;
    std::int32_t CurrentExperienceThreshold = 0;
};

}  // namespace Game
