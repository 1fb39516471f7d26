#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class SceneObject;

// What a pointer handler learns about the event (screen pixels, y up).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};
    Vector2 pressPosition{};
    Vector2 delta{};
    // The object under the pointer when the event happened (may be null).
    SceneObject* hitObject = nullptr;
};

}  // namespace Engine
