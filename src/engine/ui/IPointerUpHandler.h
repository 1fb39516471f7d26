#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that want the pointer-up event of their object.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
