#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that want the pointer-down event of their object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
