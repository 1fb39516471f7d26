#pragma once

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

// Empty for a number that names no value.
constexpr std::string_view ToString(StageType value) { return Detail::NameOf(StageTypeNames, value); }

constexpr bool TryParse(std::string_view name, StageType& value) {
    return Detail::ParseName(StageTypeNames, name, value);
}

constexpr bool IsDefined(StageType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(StageType) { return "StageType"; }
constexpr const auto& EnumValues(StageType) { return StageTypeNames; }

}  // namespace Models
