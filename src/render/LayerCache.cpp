/*
 * Chooses for each frame between copying a stored texture and drawing the layer itself. Draw has
 * Ready provide a texture of the right size, then compares the layer with `_drawn` and `_last`,
 * and calls Redraw only for a changed layer that has come twice in a row.
 */
#include "render/LayerCache.h"

#include <algorithm>

namespace Render {
namespace {

// The window's own format makes the copy a plain row copy; a window-less
// software renderer (benchmarks, tests) gets the common 32-bit one.
Uint32 TextureFormat(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    if (window == nullptr || SDL_GetRendererInfo(&renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    const Uint32* first = info.texture_formats;
    const Uint32* end = first + info.num_texture_formats;
    return std::find(first, end, format) != end ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

// Clearing `_valid` keeps a texture created later from being copied before it is drawn.
void LayerCache::Release() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _valid = false;
}

bool LayerCache::Ready(SDL_Renderer& renderer, int width, int height) {
    if (_texture != nullptr && width == _width && height == _height) return true;
    Release();
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(&renderer)) return false;
    _texture = SDL_CreateTexture(&renderer, TextureFormat(renderer), SDL_TEXTUREACCESS_TARGET, width, height);
    if (_texture == nullptr) return false;
    // The copy replaces the window's pixels without blending.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _width = width;
    _height = height;
    return true;
}

bool LayerCache::Redraw(SDL_Renderer& renderer, StillLayer& layer) {
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer);
    _valid = false;
    if (SDL_SetRenderTarget(&renderer, _texture) != 0) return false;
    // Recorded before the flush, so the record does not depend on what the flush leaves in the
    // layer.
    _drawn.CopyFrom(layer);
    layer.Flush(renderer);
    SDL_SetRenderTarget(&renderer, previous);
    ++_redraws;
    _valid = true;
    return true;
}

void LayerCache::Draw(SDL_Renderer& renderer, StillLayer& layer, int width, int height) {
    if (!Ready(renderer, width, height)) {
        layer.Flush(renderer);
        return;
    }
    if (!_valid || !layer.SameAs(_drawn)) {
        // When the frames go A, B, B, B, the first B is drawn directly and remembered, the second
        // redraws the texture and the third only copies it.
        const bool settled = layer.SameAs(_last);
        if (!settled) _last.CopyFrom(layer);
        if (!settled || !Redraw(renderer, layer)) {
            layer.Flush(renderer);
            return;
        }
    }
    layer.Clear();
    SDL_RenderCopy(&renderer, _texture, nullptr, nullptr);
}

}  // namespace Render
