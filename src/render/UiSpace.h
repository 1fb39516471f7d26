#pragma once

#include <SDL.h>

#include "engine/math/Vector2.h"

namespace Render {

// Where a canvas lands in the window: canvas-space points (the layout's
// screen units, y up) map to window pixels (y down). A screen canvas maps
// one to one; a world canvas is scaled by the camera's pixels per metre and
// placed at its object's projected position, facing the viewer.
struct UiSpace {
    SDL_FPoint origin{};           // window pixel of `reference`
    Engine::Vector2 reference{};   // canvas point drawn at `origin`
    float scale = 1.0f;            // window pixels per canvas unit
    float fontScale = 1.0f;        // window pixels per font unit of this canvas's labels

    SDL_FPoint Map(Engine::Vector2 p) const {
        return SDL_FPoint{origin.x + (p.x - reference.x) * scale, origin.y - (p.y - reference.y) * scale};
    }

    static UiSpace Screen(float pixelHeight, float canvasScale) {
        UiSpace space;
        space.origin = SDL_FPoint{0.0f, pixelHeight};
        space.fontScale = canvasScale;
        return space;
    }
};

}  // namespace Render
