#pragma once

struct SDL_Renderer;

namespace Engine {

// Draws one frame into the window's renderer; the backend clears nothing and
// presents what was drawn. The renderer layer implements it.
class ISdlFrameDrawer {
public:
    virtual ~ISdlFrameDrawer() = default;
    virtual void DrawFrame(SDL_Renderer& renderer) = 0;
};

}  // namespace Engine
