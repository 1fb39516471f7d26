#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {

// A named picture of a sprite atlas: a rectangle of the atlas image. Headless
// runs never open the image; the colour and shape describe the picture for
// them (and for the script that draws the atlas images).
struct Sprite {
    std::string name;
    std::string atlas;   // address of the atlas it belongs to
    Rect rect{};         // place in the atlas image, in pixels from its top-left corner; its size is the natural size
    Color color = Color::White();
    std::string shape = "rect";  // "rect", "rounded", "circle", ...
    std::string image;   // the atlas image file; empty when the atlas names none
    // Pixels at each edge drawn unstretched (rounded frames keep their corners); 0: none.
    float border = 0.0f;
};

}  // namespace Engine
