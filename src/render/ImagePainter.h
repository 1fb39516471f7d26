#pragma once

#include <SDL.h>

#include "engine/math/Color.h"

namespace Engine {
class Image;
}

namespace Render {

class AtlasTextures;
class DrawList;
class ImageCache;

// Draws an image widget: its sprite from the atlas image (tinted by the
// image colour) or a plain coloured rectangle, cut to its fill amount when
// it is a filled image (horizontal, vertical or radial). A sprite with a
// border is drawn in nine parts, its corners unstretched.
class ImagePainter {
public:
    // `borderScale`: window pixels per sprite pixel for a sprite's unstretched border.
    static void Draw(DrawList& list, AtlasTextures& atlases, ImageCache& cache, const Engine::Image& image,
                     SDL_FRect rect, const Engine::Color& color, float borderScale = 1.0f);

private:
    static void Radial(DrawList& list, SDL_Texture* texture, const SDL_Rect* source, const Engine::Image& image,
                       SDL_FRect rect, SDL_Color color);
};

}  // namespace Render
