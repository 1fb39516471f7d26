/*
 * Names the stats that factor sources can multiply and converts between those values and their
 * text through one table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Game {

// What a factor source multiplies.
enum class FactorType : std::int32_t {
    AttackDamage = 0,
    AttackSpeed = 1,
    CriticalAttackChance = 2,
    CriticalAttackDamage = 3,
};

// Both conversions search this table, so a new factor needs an entry here as well as an
// enumerator, and the count of 4 must grow with it.
inline constexpr std::array<Models::EnumName<FactorType>, 4> FactorTypeNames{{
    {FactorType::AttackDamage, "AttackDamage"},
    {FactorType::AttackSpeed, "AttackSpeed"},
    {FactorType::CriticalAttackChance, "CriticalAttackChance"},
    {FactorType::CriticalAttackDamage, "CriticalAttackDamage"},
}};

constexpr std::string_view ToString(FactorType value) { return Models::Detail::NameOf(FactorTypeNames, value); }

constexpr bool TryParse(std::string_view name, FactorType& value) {
    return Models::Detail::ParseName(FactorTypeNames, name, value);
}

}  // namespace Game
