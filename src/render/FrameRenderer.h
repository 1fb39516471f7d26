#pragma once

#include <SDL.h>

#include <string>

#include "engine/sdl/ISdlFrameDrawer.h"
#include "render/AtlasTextures.h"
#include "render/FontLibrary.h"
#include "render/ImageCache.h"
#include "render/TextCache.h"
#include "render/UiPainter.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"
#include "render/WorldView.h"

namespace Render {

// What stopped the renderer from starting.
enum class RenderFailure { None, Window, Content };

// Draws a whole frame: the camera's background, the world back to front,
// then the screen canvases. It only reads components.
class FrameRenderer : public Engine::ISdlFrameDrawer {
public:
    FrameRenderer();
    ~FrameRenderer() override;
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Opens the font and the atlas images. False with `error` naming what is
    // missing: the font (a window problem) or an atlas image (content).
    bool Init(SDL_Renderer& renderer, std::string& error, RenderFailure& failure);
    void DrawFrame(SDL_Renderer& renderer) override;
    // Frees textures and fonts; call before the SDL renderer goes away.
    void Release();

    const TextCache& Texts() const { return _texts; }
    const ImageCache& Images() const { return _images; }
    const WorldPass& World() const { return _world; }
    const WorldView& View() const { return _view; }

private:
    FontLibrary _fonts;
    TextCache _texts;
    AtlasTextures _atlases;
    ImageCache _images;
    UiPainter _painter;
    WorldView _view;
    WorldPass _world;
    UiPass _ui;
};

}  // namespace Render
