#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class BossType : std::int32_t {
    Sumo = 0,
    Inspector = 1,
};

inline constexpr std::array<EnumName<BossType>, 2> BossTypeNames{{
    {BossType::Sumo, "Sumo"},
    {BossType::Inspector, "Inspector"},
}};

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(BossType) { return "BossType"; }
constexpr const auto& EnumValues(BossType) { return BossTypeNames; }

}  // namespace Models
