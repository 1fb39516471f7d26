#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that want the pointer-exit event of their object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
