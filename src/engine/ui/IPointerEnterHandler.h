#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that want the pointer-enter event of their object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
