#pragma once

#include <array>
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

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(StatType) { return "StatType"; }
constexpr const auto& EnumValues(StatType) { return StatTypeNames; }

}  // namespace Models
