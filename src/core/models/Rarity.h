#pragma once

#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

// There is no value 0.
enum class Rarity : std::int32_t {
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
};

inline constexpr std::array<EnumName<Rarity>, 5> RarityNames{{
    {Rarity::Common, "Common"},
    {Rarity::Uncommon, "Uncommon"},
    {Rarity::Rare, "Rare"},
    {Rarity::Epic, "Epic"},
    {Rarity::Legendary, "Legendary"},
}};

// Empty for a number that names no value.
constexpr std::string_view ToString(Rarity value) { return Detail::NameOf(RarityNames, value); }

constexpr bool TryParse(std::string_view name, Rarity& value) {
    return Detail::ParseName(RarityNames, name, value);
}

constexpr bool IsDefined(Rarity value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(Rarity) { return "Rarity"; }
constexpr const auto& EnumValues(Rarity) { return RarityNames; }

}  // namespace Models
