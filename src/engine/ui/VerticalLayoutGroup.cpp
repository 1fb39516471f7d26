/*
 * Lays out children in one pass by writing their anchors, pivot, size and position. Only the
 * height is read back from a child, so repeated passes give the same result.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void VerticalLayoutGroup::Arrange() {
    const SceneObject& parent = GetSceneObject();
    float top = paddingTop;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // Skipped children take up neither height nor spacing.
        if (!child.ActiveSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const float height = rect->sizeDelta.y;
        rect->anchorMin = Vector2(0.0f, 1.0f);
        rect->anchorMax = Vector2(1.0f, 1.0f);
        rect->pivot = Vector2(0.5f, 1.0f);
        // The anchors stretch across the parent, so the size is an offset: paddings 10 and 20 in a
        // parent 200 wide give -30, a width of 170, and the centre moves by -5.
        rect->sizeDelta = Vector2(-(paddingLeft + paddingRight), height);
        rect->anchoredPosition = Vector2((paddingLeft - paddingRight) * 0.5f, -top);
        top += height + spacing;
    }
}

}  // namespace Engine
