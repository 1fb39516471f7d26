#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

// How a rectangle maps to the screen: screen = origin + scale * local, where
// local coordinates are the rectangle's own units measured from its pivot.
struct UiFrame {
    Vector2 origin{};
    Vector2 scale{1.0f, 1.0f};
    Rect local{};

    Vector2 ToScreen(Vector2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Rect ScreenRect() const;
};

// Rectangle layout of a UI object inside its parent's rectangle. Anchors are
// fractions of the parent rectangle (0,0 bottom-left, 1,1 top-right);
// anchoredPosition places the pivot relative to the anchors' reference point;
// sizeDelta is the size beyond the anchors' span. The object's transform
// adds its local x/y position and scales the rectangle about its pivot, so
// position and scale tweens move UI too. A root rectangle under a screen
// canvas always covers the whole screen.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Distances of the lower-left / upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors 0..1 and zero offsets: fill the parent.
    void Stretch();

    // Nearest ancestor rectangle, nullptr at the top of a UI tree.
    RectTransform* ParentRect() const;

    UiFrame Frame() const;
    Rect ScreenRect() const { return Frame().ScreenRect(); }
    // Size in the rectangle's own units (before scaling).
    Vector2 Size() const { return Frame().local.Size(); }
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }
};

}  // namespace Engine
