/*
 * Lists the ways a boss fight can end and converts them to and from text through one shared name
 * table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Game::Systems::Stage::Boss {

// Defeat is kept for saved profiles; no fight ends with it.
enum class StageBossResult : std::int32_t {
    // Also the model's initial value, so Result tells something only once a fight has finished.
    Victory = 0,
    OutOfTime = 1,
    Defeat = 2,
    Cancel = 3,
};

// A new result needs a row here and a larger array size, as both conversions below read this
// table.
inline constexpr std::array<Models::EnumName<StageBossResult>, 4> StageBossResultNames{{
    {StageBossResult::Victory, "Victory"},
    {StageBossResult::OutOfTime, "OutOfTime"},
    {StageBossResult::Defeat, "Defeat"},
    {StageBossResult::Cancel, "Cancel"},
}};

constexpr std::string_view ToString(StageBossResult value) { return Models::Detail::NameOf(StageBossResultNames, value); }
constexpr bool TryParse(std::string_view name, StageBossResult& value) { return Models::Detail::ParseName(StageBossResultNames, name, value); }

}  // namespace Game::Systems::Stage::Boss
