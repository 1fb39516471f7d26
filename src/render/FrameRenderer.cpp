#include "render/FrameRenderer.h"

#include <SDL_image.h>

#include "engine/camera/Camera.h"
#include "render/DrawColor.h"

namespace Render {

FrameRenderer::FrameRenderer() : _painter(_texts, _atlases, _images), _world(_atlases, _painter), _ui(_painter) {}

FrameRenderer::~FrameRenderer() { Release(); }

void FrameRenderer::Release() {
    // Textures go before the fonts they came from.
    _world.Release();
    _texts.Clear();
    _images.Clear();
    _atlases.Clear();
    _fonts.Close();
}

bool FrameRenderer::Init(SDL_Renderer& renderer, std::string& error, RenderFailure& failure) {
    failure = RenderFailure::None;
    if (!_fonts.Open(error)) {
        failure = RenderFailure::Window;
        return false;
    }
    _texts.Attach(renderer, _fonts);
    IMG_Init(IMG_INIT_PNG);
    if (!_atlases.LoadAll(renderer, error)) {
        failure = RenderFailure::Content;
        return false;
    }
    _images.Attach(renderer, _atlases);
    return true;
}

void FrameRenderer::DrawFrame(SDL_Renderer& renderer) {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    const bool world = _view.Begin(width, height);
    _painter.BeginFrame(renderer);
    if (world) {
        _world.Draw(renderer, _view, ToSdl(_view.Camera()->backgroundColor), width, height);
    } else {
        SDL_SetRenderDrawColor(&renderer, 24, 20, 18, 255);
        SDL_RenderClear(&renderer);
    }
    _ui.Draw(height);
    _painter.EndFrame();
    _texts.EndFrame();
    _images.EndFrame();
}

}  // namespace Render
