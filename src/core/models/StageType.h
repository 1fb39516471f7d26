#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class StageType : std::int32_t {
    Unknown = -1,
    None = 0,
    Normal = 1,
    Hard = 2,
    VeryHard = 3,
    SuperHard = 4,
};

inline constexpr std::array<EnumName<StageType>, 6> StageTypeNames{{
    {StageType::Unknown, "Unknown"},
    {StageType::None, "None"},
    {StageType::Normal, "Normal"},
    {StageType::Hard, "Hard"},
    {StageType::VeryHard, "VeryHard"},
    {StageType::SuperHard, "SuperHard"},
}};

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(StageType) { return "StageType"; }
constexpr const auto& EnumValues(StageType) { return StageTypeNames; }

}  // namespace Models
