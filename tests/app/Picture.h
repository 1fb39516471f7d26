#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace PictureTests {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A PNG as 32-bit RGBA, or null.
inline SurfacePtr LoadRgba(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    if (!loaded) return SurfacePtr(nullptr, &SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The pixel at (x, y) from the top-left; black outside the picture.
inline Rgb At(const SDL_Surface& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return {};
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

inline bool Near(const Rgb& a, const Rgb& b, int slack) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

inline Rgb ToRgb(const Engine::Color& c) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// True when `pixel` is `base` as the world's light shades a solid: darkened
// on faces turned from the light, lightened toward white on the lit ones.
inline bool IsShadeOf(const Rgb& pixel, const Engine::Color& base, int slack) {
    for (int step = 50; step <= 120; ++step) {
        const float k = static_cast<float>(step) / 100.0f;
        Engine::Color shaded = base;
        if (k <= 1.0f) {
            shaded = {base.r * k, base.g * k, base.b * k, 1.0f};
        } else {
            const float t = k - 1.0f;
            shaded = {base.r + (1.0f - base.r) * t, base.g + (1.0f - base.g) * t, base.b + (1.0f - base.b) * t, 1.0f};
        }
        if (Near(pixel, ToRgb(shaded), slack)) return true;
    }
    return false;
}

}  // namespace PictureTests
