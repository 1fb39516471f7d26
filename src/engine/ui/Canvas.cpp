/*
 * Keeps the list of enabled canvases and answers questions about scale, nesting and draw order.
 * Nested canvases are resolved by walking up the scene parents on each call, with nothing cached,
 * so reparenting or disabling a canvas takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiHierarchy.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

// Without a positive reference resolution the fixed factor applies, or 1 if that is not positive.
float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    const float byWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blends in log space so that doubling and halving cancel out. A 2000x500 screen against
    // 1000x1000 gives 1 and -1; a match of 0.5 yields 2^0 = 1, where a plain average of 2 and 0.5
    // would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

// The search starts above this object and passes over disabled canvases.
Canvas* Canvas::ParentCanvas() const {
    for (SceneObject* p = GetSceneObject().Parent(); p != nullptr; p = p->Parent()) {
        if (auto* canvas = p->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return canvas;
    }
    return nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return *canvas;
}

// The nearest canvas, itself included, that overrides sorting, or else the root.
const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) break;
        canvas = parent;
    }
    return *canvas;
}

// The root's mode decides; the mode of a nested canvas has no effect.
bool Canvas::IsScreenSpace() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas->renderMode != CanvasRenderMode::WorldSpace;
}

// A live list in order of enabling, not of drawing. Enabling or disabling a canvas while iterating
// over it invalidates the iteration.
const std::vector<Canvas*>& Canvas::Active() { return Registry(); }

bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b) {
    const Canvas& sa = a.SortingCanvas();
    const Canvas& sb = b.SortingCanvas();
    if (sa.sortingLayer != sb.sortingLayer) return sa.sortingLayer < sb.sortingLayer;
    if (sa.sortingOrder != sb.sortingOrder) return sa.sortingOrder < sb.sortingOrder;
    // Compares the canvases themselves, not their sorting canvases, so two that inherit from the
    // same root still get an order.
    return UiHierarchy::Compare(a.GetSceneObject(), b.GetSceneObject()) < 0;
}

// Unlike ParentCanvas, this includes the object itself.
Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return canvas;
    }
    return nullptr;
}

// Erasing an absent entry does nothing, so this is harmless after OnDisable and otherwise prevents
// a dangling pointer in the list.
Canvas::~Canvas() { std::erase(Registry(), this); }

void Canvas::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
