#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that want the pointer-click event of their object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
