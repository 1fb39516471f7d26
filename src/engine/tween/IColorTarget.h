#pragma once

#include "engine/math/Color.h"

namespace Engine {

// Anything whose colour a colour tween may drive (images, labels). When the
// implementer is an engine Object, tweens stop silently once it is destroyed.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace Engine
