#pragma once

#include <SDL.h>

#include <cstdint>

#include "render/StillLayer.h"

namespace Render {

// Keeps the still layer drawn in a texture of the window's size: most
// frames copy it in one call instead of filling those pixels again. What
// the layer would draw is compared exactly with what the texture shows;
// the texture is drawn anew when they differ (a resize, a moved camera, the
// other environment, a button lit up) and the layer then stays the same
// for a frame. Until then, and without render targets, the layer is drawn
// straight on, so a layer that changes every frame costs no more than
// drawing it.
class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache() { Release(); }
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Puts `layer` (which covers the whole window) on the window and empties it.
    void Draw(SDL_Renderer& renderer, StillLayer& layer, int width, int height);
    // Frees the texture; call before the SDL renderer goes away.
    void Release();

    // Times the texture was drawn (benchmarks and tests).
    std::int64_t Redraws() const { return _redraws; }

private:
    bool Ready(SDL_Renderer& renderer, int width, int height);
    bool Redraw(SDL_Renderer& renderer, StillLayer& layer);

    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _valid = false;
    StillLayer _drawn;  // what the texture shows
    StillLayer _last;   // the last layer drawn straight on
    std::int64_t _redraws = 0;
};

}  // namespace Render
