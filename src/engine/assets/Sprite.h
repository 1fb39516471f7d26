#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {

// A named picture of a sprite atlas. There are no bitmaps: the renderer draws
// the sprite as a shape in its colour (tinted by the image colour).
struct Sprite {
    std::string name;
    std::string atlas;   // address of the atlas it belongs to
    Rect rect{};         // place in the atlas, in pixels; its size is the natural size
    Color color = Color::White();
    std::string shape = "rect";  // "rect", "rounded", "circle", ... (renderer's choice)
};

}  // namespace Engine
