#pragma once

#include <array>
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

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(Rarity) { return "Rarity"; }
constexpr const auto& EnumValues(Rarity) { return RarityNames; }

}  // namespace Models
