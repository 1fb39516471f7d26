#pragma once

#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class DishType : std::int32_t {
    Burger = 0,
    Roll = 1,
    Salad = 2,
    Pasta = 3,
};

inline constexpr std::array<EnumName<DishType>, 4> DishTypeNames{{
    {DishType::Burger, "Burger"},
    {DishType::Roll, "Roll"},
    {DishType::Salad, "Salad"},
    {DishType::Pasta, "Pasta"},
}};

// Empty for a number that names no value.
constexpr std::string_view ToString(DishType value) { return Detail::NameOf(DishTypeNames, value); }

constexpr bool TryParse(std::string_view name, DishType& value) {
    return Detail::ParseName(DishTypeNames, name, value);
}

constexpr bool IsDefined(DishType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(DishType) { return "DishType"; }
constexpr const auto& EnumValues(DishType) { return DishTypeNames; }

}  // namespace Models
