#pragma once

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

// Empty for a number that names no value.
constexpr std::string_view ToString(ChefInteractiveType value) { return Detail::NameOf(ChefInteractiveTypeNames, value); }

constexpr bool TryParse(std::string_view name, ChefInteractiveType& value) {
    return Detail::ParseName(ChefInteractiveTypeNames, name, value);
}

constexpr bool IsDefined(ChefInteractiveType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(ChefInteractiveType) { return "ChefInteractiveType"; }
constexpr const auto& EnumValues(ChefInteractiveType) { return ChefInteractiveTypeNames; }

}  // namespace Models
