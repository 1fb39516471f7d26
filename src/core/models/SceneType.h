#pragma once

#include <array>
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

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(SceneType) { return "SceneType"; }
constexpr const auto& EnumValues(SceneType) { return SceneTypeNames; }

}  // namespace Models
