/*
 * Collects the screen canvases that get a drawing turn of their own, sorts them and has UiPainter
 * draw each, later ones over earlier ones.
 */
#include "render/UiPass.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "render/UiPainter.h"
#include "render/UiSpace.h"

namespace Render {

void UiPass::Draw(int pixelHeight) {
    _canvases.clear();
    for (const Engine::Canvas* canvas : Engine::Canvas::Active()) {
        if (!canvas->IsScreenSpace()) continue;
        // A nested canvas that follows its root's order is left out here, as the root's own tree
        // walk reaches it.
        if (canvas->IsRootCanvas() || canvas->overrideSorting) _canvases.push_back(canvas);
    }
    // Insertion order is not stable between frames; the hierarchy breaks ties.
    std::sort(_canvases.begin(), _canvases.end(),
              [](const Engine::Canvas* a, const Engine::Canvas* b) { return Engine::Canvas::DrawsBefore(*a, *b); });
    for (const Engine::Canvas* canvas : _canvases) {
        const float scale = const_cast<Engine::Canvas*>(canvas)->RootCanvas().ScaleFactor();
        _painter.DrawCanvas(*canvas, UiSpace::Screen(static_cast<float>(pixelHeight), scale));
    }
}

}  // namespace Render
