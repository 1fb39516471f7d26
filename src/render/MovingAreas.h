#pragma once

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace Render {

// Window areas where something outside the still layer is drawn this
// frame. Whatever overlaps one must stay after it, so it cannot join the
// still layer.
class MovingAreas {
public:
    void Clear() { _areas.clear(); }
    void Add(const SDL_Rect& area) {
        if (area.w > 0 && area.h > 0) _areas.push_back(area);
    }
    bool Overlap(const SDL_Rect& area) const {
        if (area.w <= 0 || area.h <= 0) return false;
        return std::any_of(_areas.begin(), _areas.end(),
                           [&](const SDL_Rect& other) { return SDL_HasIntersection(&area, &other) == SDL_TRUE; });
    }

private:
    std::vector<SDL_Rect> _areas;
};

}  // namespace Render
