/*
 * Works out where a UI rectangle lies on the screen from its anchors, pivot, size and transform.
 * Frame asks the nearest ancestor rectangle for its own frame first, so the calculation runs from
 * the root down and ends in pixels. Nothing is cached: each call walks the ancestors again and
 * sees their current values. The corner offsets are another view of anchoredPosition and
 * sizeDelta, which is why their setters rewrite both fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

UiFrame ScreenFrame() {
    UiFrame frame;
    frame.local = Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return frame;
}

// A root under a screen canvas covers the screen, in canvas units.
bool CoversScreen(const RectTransform& rect, UiFrame& out) {
    const Canvas* canvas = rect.GetComponent<Canvas>();
    if (canvas == nullptr || canvas->renderMode == CanvasRenderMode::WorldSpace) return false;
    const float factor = canvas->ScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // With a factor of 2, a screen 1920 pixels wide is 960 units wide, and the scale brings it
    // back to 1920.
    const Vector2 size = screen / factor;
    out.origin = Mul(screen, rect.pivot);
    out.scale = Vector2(factor, factor);
    out.local = Rect(-size.x * rect.pivot.x, -size.y * rect.pivot.y, size.x, size.y);
    return true;
}

}  // namespace

Rect UiFrame::ScreenRect() const {
    const Vector2 a = ToScreen(local.Min());
    const Vector2 b = ToScreen(local.Max());
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Mul(sizeDelta, Vector2(1.0f - pivot.x, 1.0f - pivot.y));
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Must be read before sizeDelta changes, as it is the corner to hold. With pivot 0.5, size 100
    // and position 0 it is 50; an offset of -100 then gives size 150 and position -25, and the
    // corner is still at 50.
    const Vector2 max = OffsetMax();
    sizeDelta = max - offset;
    anchoredPosition = offset + Mul(sizeDelta, pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 min = OffsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + Mul(sizeDelta, pivot);
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f, 0.0f);
    anchorMax = Vector2(1.0f, 1.0f);
    sizeDelta = Vector2::Zero();
    anchoredPosition = Vector2::Zero();
}

RectTransform* RectTransform::ParentRect() const {
    for (SceneObject* p = GetSceneObject().Parent(); p != nullptr; p = p->Parent()) {
        if (auto* rect = p->GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

UiFrame RectTransform::Frame() const {
    const RectTransform* parentRect = ParentRect();
    UiFrame frame;
    // Only a root gets this shortcut; a canvas nested under another rectangle is laid out from its
    // anchors.
    if (parentRect == nullptr && CoversScreen(*this, frame)) return frame;
    const UiFrame parent = parentRect != nullptr ? parentRect->Frame() : ScreenFrame();

    const Rect& area = parent.local;
    // For a parent 200 wide with a centred pivot, anchors 0.25 and 0.75 land at -50 and 50; a
    // sizeDelta of 20 makes the width 120.
    const Vector2 lower = area.Min() + Mul(area.Size(), anchorMin);
    const Vector2 upper = area.Min() + Mul(area.Size(), anchorMax);
    const Vector2 size = upper - lower + sizeDelta;
    const Vector3& localPosition = GetTransform().LocalPosition();
    const Vector2 pivotPoint = lower + Mul(upper - lower, pivot) + anchoredPosition +
                               Vector2(localPosition.x, localPosition.y);
    const Vector3& localScale = GetTransform().LocalScale();

    // The pivot goes through the parent's frame only, so the object's own scale grows it around
    // the pivot without moving it.
    frame.origin = parent.ToScreen(pivotPoint);
    frame.scale = Mul(parent.scale, Vector2(localScale.x, localScale.y));
    frame.local = Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    return frame;
}

}  // namespace Engine
