#pragma once

#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class StatType : std::int32_t {
    Attack = 0,
    Speed = 1,
    CriticalAttackChance = 2,
    CriticalAttack = 3,
    Health = 4,
    HealthRegen = 5,
};

inline constexpr std::array<EnumName<StatType>, 6> StatTypeNames{{
    {StatType::Attack, "Attack"},
    {StatType::Speed, "Speed"},
    {StatType::CriticalAttackChance, "CriticalAttackChance"},
    {StatType::CriticalAttack, "CriticalAttack"},
    {StatType::Health, "Health"},
    {StatType::HealthRegen, "HealthRegen"},
}};

// Empty for a number that names no value.
constexpr std::string_view ToString(StatType value) { return Detail::NameOf(StatTypeNames, value); }

constexpr bool TryParse(std::string_view name, StatType& value) {
    return Detail::ParseName(StatTypeNames, name, value);
}

constexpr bool IsDefined(StatType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(StatType) { return "StatType"; }
constexpr const auto& EnumValues(StatType) { return StatTypeNames; }

}  // namespace Models
