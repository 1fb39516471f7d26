#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

// Base of widgets the player operates (buttons, sliders, drop-downs, input
// fields). A selectable under a canvas is hit by the pointer through its own
// rectangle even without an image.
class Selectable : public Component {
public:
    ~Selectable() override;

    bool interactable = true;

    // Interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    RectTransform* GetRectTransform() const;
    bool IsSelected() const;

    // Called by the event system when the selection moves to or from it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
