#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

enum class GuestType : std::int32_t {
    StudenBoy = 0,
    StudentGirl = 1,
    HippieBoy = 2,
    HippieGirl = 3,
};

inline constexpr std::array<EnumName<GuestType>, 4> GuestTypeNames{{
    {GuestType::StudenBoy, "StudenBoy"},
    {GuestType::StudentGirl, "StudentGirl"},
    {GuestType::HippieBoy, "HippieBoy"},
    {GuestType::HippieGirl, "HippieGirl"},
}};

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(GuestType) { return "GuestType"; }
constexpr const auto& EnumValues(GuestType) { return GuestTypeNames; }

}  // namespace Models
