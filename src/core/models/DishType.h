#pragma once

#include <array>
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

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(DishType) { return "DishType"; }
constexpr const auto& EnumValues(DishType) { return DishTypeNames; }

}  // namespace Models
