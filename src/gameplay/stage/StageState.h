/*
 * Defines the stage states and their printable names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Game {

enum class StageState : std::int32_t {
    Guests = 0,
    BossFight = 1,
    NextWaveLoading = 2,
};

// A new state needs a row here and a larger array size, as ToString looks names up in this table.
inline constexpr std::array<Models::EnumName<StageState>, 3> StageStateNames{{
    {StageState::Guests, "Guests"},
    {StageState::BossFight, "BossFight"},
    {StageState::NextWaveLoading, "NextWaveLoading"},
}};

constexpr std::string_view ToString(StageState value) { return Models::Detail::NameOf(StageStateNames, value); }

}  // namespace Game
