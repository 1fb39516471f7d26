#pragma once

#include <array>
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

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(WindowType) { return "WindowType"; }
constexpr const auto& EnumValues(WindowType) { return WindowTypeNames; }

}  // namespace Models
