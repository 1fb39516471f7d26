#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A surface UI is drawn on. Screen canvases are drawn over the scene in
// sorting order: sortingLayer first, then sortingOrder, then hierarchy order.
// A nested canvas draws with the canvas above it unless it overrides sorting.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Canvas units per screen pixel divisor; used when no reference resolution is set.
    float scaleFactor = 1.0f;
    // When set (> 0), the scale factor follows the screen: it matches the
    // width (0), the height (1) or a blend of both (logarithmic) of this size.
    Vector2 referenceResolution{};
    float matchWidthOrHeight = 0.0f;
    // The camera a ScreenSpaceCamera canvas is drawn for; none for overlays.
    Handle<Camera> worldCamera;

    float ScaleFactor() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* ParentCanvas() const;
    Canvas& RootCanvas();
    // The canvas whose sorting this one draws with (itself when root or overriding).
    const Canvas& SortingCanvas() const;
    int EffectiveSortingLayer() const { return SortingCanvas().sortingLayer; }
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
    bool IsScreenSpace() const;

    // Enabled canvases in an unspecified order (for drawing, sort with DrawsBefore).
    static const std::vector<Canvas*>& Active();
    // True when `a` is drawn below `b`.
    static bool DrawsBefore(const Canvas& a, const Canvas& b);

    // Nearest enabled canvas on the object or above it; nullptr when none.
    static Canvas* Of(const SceneObject& object);

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
