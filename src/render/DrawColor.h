#pragma once

#include <SDL.h>

#include <algorithm>

#include "engine/math/Color.h"

namespace Render {

// An engine colour as SDL bytes.
inline SDL_Color ToSdl(const Engine::Color& c) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Brightness times `factor` (above 1 moves toward white), alpha kept.
inline Engine::Color Shade(const Engine::Color& c, float factor) {
    if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    const float t = std::min(factor - 1.0f, 1.0f);
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

inline Engine::Color WithAlpha(const Engine::Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace Render
