#pragma once

namespace Engine {

// Anything whose opacity a fade tween may drive (group faders, images,
// labels). When the implementer is an engine Object, tweens stop silently
// once it is destroyed.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine
