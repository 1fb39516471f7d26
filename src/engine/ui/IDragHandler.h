#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Pointer moves while pressed, sent to the object that took the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
