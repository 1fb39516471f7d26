#pragma once

#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class WindowType : std::int32_t {
    Unknown = 0,
    Upgrade = 1,
    Cheats = 2,
};

inline constexpr std::array<EnumName<WindowType>, 3> WindowTypeNames{{
    {WindowType::Unknown, "Unknown"},
    {WindowType::Upgrade, "Upgrade"},
    {WindowType::Cheats, "Cheats"},
}};

// Empty for a number that names no value.
constexpr std::string_view ToString(WindowType value) { return Detail::NameOf(WindowTypeNames, value); }

constexpr bool TryParse(std::string_view name, WindowType& value) {
    return Detail::ParseName(WindowTypeNames, name, value);
}

constexpr bool IsDefined(WindowType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(WindowType) { return "WindowType"; }
constexpr const auto& EnumValues(WindowType) { return WindowTypeNames; }

}  // namespace Models
