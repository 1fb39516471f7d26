#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/IAlphaTarget.h"

namespace Engine {

class SceneObject;

// Fades and gates a whole subtree: alpha multiplies the drawn alpha of every
// widget below it; interactable false disables their selectables;
// blocksRaycasts false (or an alpha of 0) lets the pointer pass through.
class CanvasGroup : public Component, public IAlphaTarget {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

    // Combined over the object's enabled groups and those above them.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);

private:
    float _alpha = 1.0f;
};

}  // namespace Engine
