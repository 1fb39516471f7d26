#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Game::Systems::FloatingNumbers {

// One floating number, filled by the caller.
struct FloatingTextParams {
    // World position where the text starts.
    Engine::Vector3 StartPoint;
    // How far the text rises, in world units.
    float Length = 0.0f;
    // Seconds of the rise and the fade.
    float Duration = 0.0f;
    // "{0}" stands for the number: "-{0}", "+{0}".
    std::string Format = "{0}";
    float FontSize = 36.0f;
    // Colour at the start.
    Engine::Color Color = Engine::Color::White();
};

}  // namespace Game::Systems::FloatingNumbers
