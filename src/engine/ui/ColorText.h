#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a few names ("white", "red", ...).
std::optional<Color> ParseColorText(std::string_view text);

}  // namespace Engine
