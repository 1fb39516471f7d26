#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class PointerEventType { Down, Move, Up };

// One pointer event as queued by a backend. Positions are screen pixels with
// the origin at the bottom-left corner and y pointing up.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    Vector2 position{};
    int pointerId = 0;
};

}  // namespace Engine
