#pragma once

#include <SDL.h>

#include <cmath>

namespace Render {

// The pixels a float area may touch, a pixel wider on each side, as the
// renderer may round out.
inline SDL_Rect PixelsAround(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    return SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

inline SDL_Rect PixelsAround(const SDL_FRect& area) {
    return PixelsAround(area.x, area.y, area.x + area.w, area.y + area.h);
}

// Of `count` (at least one) vertices.
inline SDL_Rect PixelsAround(const SDL_Vertex* vertices, int count) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::fmin(x0, vertices[i].position.x);
        x1 = std::fmax(x1, vertices[i].position.x);
        y0 = std::fmin(y0, vertices[i].position.y);
        y1 = std::fmax(y1, vertices[i].position.y);
    }
    return PixelsAround(x0, y0, x1, y1);
}

}  // namespace Render
