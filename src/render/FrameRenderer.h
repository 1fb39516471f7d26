#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/sdl/ISdlFrameDrawer.h"
#include "render/AtlasTextures.h"
#include "render/DrawList.h"
#include "render/FontLibrary.h"
#include "render/ImageCache.h"
#include "render/LayerCache.h"
#include "render/MovingAreas.h"
#include "render/SteadyWidgets.h"
#include "render/StillLayer.h"
#include "render/TextCache.h"
#include "render/UiPainter.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"
#include "render/WorldView.h"

namespace Render {

// What stopped the renderer from starting.
enum class RenderFailure { None, Window, Content };

// Draws a whole frame: the camera's background, the world back to front,
// then the screen canvases. It only reads components. Everything is first
// painted or recorded; what stays still and lies under nothing moving (the
// floors, walls and counter, HUD panels) forms the still layer, which is
// drawn first from a cache; the rest follows in its own order.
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
    // Times the still layer was drawn into its cache.
    std::int64_t LayerRedraws() const { return _cache.Redraws(); }

private:
    FontLibrary _fonts;
    TextCache _texts;
    AtlasTextures _atlases;
    ImageCache _images;
    UiPainter _painter;
    WorldView _view;
    WorldPass _world;
    UiPass _ui;
    DrawList _list;
    StillLayer _still;
    MovingAreas _moving;
    SteadyWidgets _steady;
    LayerCache _cache;

    // Moves the steady widgets that overlap nothing moving drawn before
    // them into the still layer.
    void HoistWidgets();
};

}  // namespace Render
