#pragma once

#include <cstdint>

namespace Game {

enum class StageState : std::int32_t {
    Guests = 0,
    BossFight = 1,
    NextWaveLoading = 2,
};

}  // namespace Game
