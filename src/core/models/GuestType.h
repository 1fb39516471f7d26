#pragma once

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

// Empty for a number that names no value.
constexpr std::string_view ToString(GuestType value) { return Detail::NameOf(GuestTypeNames, value); }

constexpr bool TryParse(std::string_view name, GuestType& value) {
    return Detail::ParseName(GuestTypeNames, name, value);
}

constexpr bool IsDefined(GuestType value) { return !ToString(value).empty(); }

// Overloads picked by the value's type, for code that handles any enumeration.
constexpr std::string_view EnumTypeName(GuestType) { return "GuestType"; }
constexpr const auto& EnumValues(GuestType) { return GuestTypeNames; }

}  // namespace Models
