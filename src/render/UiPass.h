#pragma once

#include <vector>

namespace Engine {
class Canvas;
}

namespace Render {

class UiPainter;

// Draws every screen canvas over the world, in sorting order (layer, then
// order, then hierarchy), each with the nested canvases that sort with it.
class UiPass {
public:
    explicit UiPass(UiPainter& painter) : _painter(painter) {}
    void Draw(int pixelHeight);
    std::size_t CanvasCount() const { return _canvases.size(); }

private:
    UiPainter& _painter;
    std::vector<const Engine::Canvas*> _canvases;
};

}  // namespace Render
