#pragma once

#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class SceneType : std::int32_t {
    Preloader = 0,
    Initialization = 1,
    Main = 2,
};

inline constexpr std::array<EnumName<SceneType>, 3> SceneTypeNames{{
    {SceneType::Preloader, "Preloader"},
    {SceneType::Initialization, "Initialization"},
    {SceneType::Main, "Main"},
}};

// Empty for a number that names no value.
constexpr std::string_view ToString(SceneType value) { return Detail::NameOf(SceneTypeNames, value); }

constexpr bool TryParse(std::string_view name, SceneType& value) {
    return Detail::ParseName(SceneTypeNames, name, value);
}

constexpr bool IsDefined(SceneType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(SceneType) { return "SceneType"; }
constexpr const auto& EnumValues(SceneType) { return SceneTypeNames; }

}  // namespace Models
