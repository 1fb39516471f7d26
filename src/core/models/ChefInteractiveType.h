#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

// MaxValue counts the stations before it; it is not a station.
enum class ChefInteractiveType : std::int32_t {
    None = 0,
    Knife = 1,
    Fridge = 2,
    Microwave = 3,
    PanPot = 4,
    Fryer = 5,
    WashPlate = 6,
    MaxValue = 7,
};

inline constexpr std::array<EnumName<ChefInteractiveType>, 8> ChefInteractiveTypeNames{{
    {ChefInteractiveType::None, "None"},
    {ChefInteractiveType::Knife, "Knife"},
    {ChefInteractiveType::Fridge, "Fridge"},
    {ChefInteractiveType::Microwave, "Microwave"},
    {ChefInteractiveType::PanPot, "PanPot"},
    {ChefInteractiveType::Fryer, "Fryer"},
    {ChefInteractiveType::WashPlate, "WashPlate"},
    {ChefInteractiveType::MaxValue, "MaxValue"},
}};

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(ChefInteractiveType) { return "ChefInteractiveType"; }
constexpr const auto& EnumValues(ChefInteractiveType) { return ChefInteractiveTypeNames; }

}  // namespace Models
