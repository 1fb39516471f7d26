#pragma once

#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class BossType : std::int32_t {
    Sumo = 0,
    Inspector = 1,
};

inline constexpr std::array<EnumName<BossType>, 2> BossTypeNames{{
    {BossType::Sumo, "Sumo"},
    {BossType::Inspector, "Inspector"},
}};

// Empty for a number that names no value.
constexpr std::string_view ToString(BossType value) { return Detail::NameOf(BossTypeNames, value); }

constexpr bool TryParse(std::string_view name, BossType& value) {
    return Detail::ParseName(BossTypeNames, name, value);
}

constexpr bool IsDefined(BossType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(BossType) { return "BossType"; }
constexpr const auto& EnumValues(BossType) { return BossTypeNames; }

}  // namespace Models
