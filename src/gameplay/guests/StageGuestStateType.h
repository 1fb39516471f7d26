/*
 * Numbers a guest's phases and maps them to and from text through one table shared by ToString and
 * TryParse.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Game::Data {

// A guest's phase; also the ids of the guest states.
enum class StageGuestStateType : std::int32_t {
    // MovingIn leads to SittingDown and then WaitingDish; EatingDish returns to WaitingDish while
    // health is above zero, otherwise it goes on to MovingOut, which has no successor.
    WaitingSeat = 0,
    MovingIn = 1,
    SittingDown = 2,
    WaitingDish = 3,
    EatingDish = 4,
    MovingOut = 5,
};

// Too many entries fail to compile, but too few leave value-initialised ones, so change the size
// together with the list.
inline constexpr std::array<Models::EnumName<StageGuestStateType>, 6> StageGuestStateTypeNames{{
    {StageGuestStateType::WaitingSeat, "WaitingSeat"},
    {StageGuestStateType::MovingIn, "MovingIn"},
    {StageGuestStateType::SittingDown, "SittingDown"},
    {StageGuestStateType::WaitingDish, "WaitingDish"},
    {StageGuestStateType::EatingDish, "EatingDish"},
    {StageGuestStateType::MovingOut, "MovingOut"},
}};

constexpr std::string_view ToString(StageGuestStateType value) { return Models::Detail::NameOf(StageGuestStateTypeNames, value); }
constexpr bool TryParse(std::string_view name, StageGuestStateType& value) { return Models::Detail::ParseName(StageGuestStateTypeNames, name, value); }

}  // namespace Game::Data
