/*
 * Builds each frame in two stages: the world and UI passes first record what they want drawn, then
 * the still layer, the moving world and the remaining list commands are drawn in that order. The
 * split between still and moving is settled in between, by HoistWidgets, once both passes have
 * recorded. Init has to succeed before the first frame.
 */
#include "render/FrameRenderer.h"

#include <SDL_image.h>

#include "engine/camera/Camera.h"
#include "render/DrawColor.h"

namespace Render {

FrameRenderer::FrameRenderer() : _painter(_texts, _atlases, _images), _world(_atlases, _painter), _ui(_painter) {}

FrameRenderer::~FrameRenderer() { Release(); }

void FrameRenderer::Release() {
    // Textures go before the fonts they came from.
    _cache.Release();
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
    _list.Clear();
    _still.Clear();
    _moving.Clear();
    _painter.BeginFrame(_list);
    if (world) {
        // Commands recorded during the world pass are kept from counting as still, so HoistWidgets
        // leaves them in the list.
        _list.AllowStill(false);
        _world.Gather(_view, ToSdl(_view.Camera()->backgroundColor), width, height, _still, _moving);
        _list.AllowStill(true);
    }
    _ui.Draw(height);
    if (world) {
        HoistWidgets();
        _cache.Draw(renderer, _still, width, height);
        _world.DrawMoving(renderer);
    } else {
        SDL_SetRenderDrawColor(&renderer, 24, 20, 18, 255);
        SDL_RenderClear(&renderer);
    }
    for (std::size_t i = 0; i < _list.Size(); ++i) {
        if (!_list.At(i).hoisted) _list.Play(renderer, _list.At(i));
    }
    _painter.EndFrame();
    _texts.EndFrame();
    _images.EndFrame();
}

void FrameRenderer::HoistWidgets() {
    for (std::size_t i = 0; i < _list.Size(); ++i) {
        const DrawList::Command& command = _list.At(i);
        // Note comes before the overlap test, so a covered widget is still noted. A command that
        // stays behind adds its own bounds to the moving areas: a label over a changing panel then
        // stays too, where hoisting it would let the panel paint over it.
        if (command.still && _steady.Note(command) && !_moving.Overlap(command.bounds)) {
            _still.AddWidget(command);
            _list.Hoist(i);
        } else {
            _moving.Add(command.bounds);
        }
    }
    _steady.EndFrame();
}

}  // namespace Render
