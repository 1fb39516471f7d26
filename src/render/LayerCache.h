#pragma once

#include <SDL.h>

#include <cstdint>

#include "render/GeometryBatch.h"

namespace Render {

// Keeps the still back of the world (background, floors, walls, counter)
// drawn in a texture of the window's size: most frames copy it in one call
// instead of filling those pixels again. The texture is drawn anew whenever
// the layer would draw anything different (a resize, a moved camera, the
// other environment) or the window size changes. Without render targets
// the layer is simply drawn every frame.
class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache() { Release(); }
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Puts `layer` (which covers the whole window) on the window and empties it.
    void Draw(SDL_Renderer& renderer, GeometryBatch& layer, int width, int height);
    // Frees the texture; call before the SDL renderer goes away.
    void Release();

    // Times the texture was drawn (benchmarks and tests).
    std::int64_t Redraws() const { return _redraws; }

private:
    bool Ready(SDL_Renderer& renderer, int width, int height);
    bool Redraw(SDL_Renderer& renderer, GeometryBatch& layer);

    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _valid = false;
    GeometryBatch _drawn;  // what the texture shows
    std::int64_t _redraws = 0;
};

}  // namespace Render
