/*
 * Turns an image widget into draw list entries. Draw picks one of three routes: a fan of triangles
 * through Radial for radial fills, a plain Fill for an opaque rectangle without a picture, and
 * otherwise a picture composed by the ImageCache at the widget's pixel size. Outside the radial
 * route the rectangle is first fitted to the sprite's proportions, then rounded to whole pixels,
 * then cut to the fill amount. No state is kept here between calls.
 */
#include "render/ImagePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/Image.h"
#include "render/AtlasTextures.h"
#include "render/DrawColor.h"
#include "render/DrawList.h"
#include "render/ImageCache.h"

namespace Render {
namespace {

using Engine::FillMethod;

// Triangles in a full turn, 7.5 degrees each. Radial also sizes its vertex array by this.
constexpr int kRadialSegments = 48;

// Shrinks one side of `rect` to the source's proportions and centres it: a square sprite in a 200
// by 100 box becomes 100 wide and moves 50 to the right. Sizes of zero or less leave the box
// unchanged, which also keeps the divisions valid.
void FitAspect(SDL_FRect& rect, const SDL_Rect& source) {
    if (source.w <= 0 || source.h <= 0 || rect.w <= 0.0f || rect.h <= 0.0f) return;
    const float aspect = static_cast<float>(source.w) / static_cast<float>(source.h);
    if (rect.w / rect.h > aspect) {
        const float w = rect.h * aspect;
        rect.x += (rect.w - w) * 0.5f;
        rect.w = w;
    } else {
        const float h = rect.w / aspect;
        rect.y += (rect.h - h) * 0.5f;
        rect.h = h;
    }
}

// Cuts a straight fill; the source rectangle is cut alike so the sprite is not squeezed.
void CutFill(const Engine::Image& image, SDL_FRect& rect, SDL_Rect& source) {
    const float f = std::clamp(image.FillAmount(), 0.0f, 1.0f);
    if (image.fillMethod == FillMethod::Horizontal) {
        // With a width of 200, amount 0.25 and origin 1, 150 is cut, x moves by 150 and the right
        // 50 remain. Any other origin keeps x and so the left part.
        const float cut = rect.w * (1.0f - f);
        const int sourceCut = static_cast<int>(std::lround(static_cast<float>(source.w) * (1.0f - f)));
        if (image.fillOrigin == 1) {
            rect.x += cut;
            source.x += sourceCut;
        }
        rect.w -= cut;
        source.w -= sourceCut;
    } else {
        const float cut = rect.h * (1.0f - f);
        const int sourceCut = static_cast<int>(std::lround(static_cast<float>(source.h) * (1.0f - f)));
        // Vertical origin 0 is the bottom, which is the far end in window rows.
        if (image.fillOrigin == 0) {
            rect.y += cut;
            source.y += sourceCut;
        }
        rect.h -= cut;
        source.h -= sourceCut;
    }
}

}  // namespace

void ImagePainter::Draw(DrawList& list, AtlasTextures& atlases, ImageCache& cache, const Engine::Image& image,
                        SDL_FRect rect, const Engine::Color& color, float borderScale) {
    // The size check also protects Radial, which divides by the width and height.
    if (color.a <= 0.002f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    const std::shared_ptr<const Engine::Sprite>& sprite = image.GetSprite();
    // Null both without a sprite and when the atlas has no surface for its image, so one test
    // covers both below.
    const Engine::Sprite* picture = sprite && atlases.FindSurface(sprite->image) != nullptr ? sprite.get() : nullptr;
    Engine::Color tint = color;
    // A sprite without a picture shows as its colour.
    if (sprite && picture == nullptr) {
        tint = Engine::Color(color.r * sprite->color.r, color.g * sprite->color.g, color.b * sprite->color.b,
                             color.a * sprite->color.a);
    }
    const SDL_Color c = ToSdl(tint);
    const bool filled = image.type == Engine::ImageType::Filled;
    if (filled && image.fillMethod == FillMethod::Radial360) {
        SDL_Rect source{0, 0, 0, 0};
        if (picture != nullptr) {
            source = SDL_Rect{static_cast<int>(picture->rect.x), static_cast<int>(picture->rect.y),
                              static_cast<int>(picture->rect.width), static_cast<int>(picture->rect.height)};
        }
        // The wedge samples the atlas texture itself, so `source` is in atlas pixels here, unlike
        // further down.
        Radial(list, picture != nullptr ? atlases.Find(picture->image) : nullptr,
               picture != nullptr ? &source : nullptr, image, rect, c);
        return;
    }
    if (picture != nullptr && image.preserveAspect) {
        FitAspect(rect, SDL_Rect{0, 0, static_cast<int>(picture->rect.width), static_cast<int>(picture->rect.height)});
    }
    const int x = static_cast<int>(std::lround(rect.x));
    const int y = static_cast<int>(std::lround(rect.y));
    // The edges are rounded, not the size, so widgets that share an edge meet without a gap: x
    // 10.4 and width 20.3 give edges 10 and 31, a width of 21.
    const int w = static_cast<int>(std::lround(rect.x + rect.w)) - x;
    const int h = static_cast<int>(std::lround(rect.y + rect.h)) - y;
    if (w <= 0 || h <= 0) return;
    SDL_FRect target{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    // In pixels of the composed picture, which is asked for at w by h.
    SDL_Rect source{0, 0, w, h};
    if (filled) CutFill(image, target, source);
    // A fill amount of 0 ends here, as the cut leaves no width or height.
    if (target.w < 0.5f || target.h < 0.5f || source.w <= 0 || source.h <= 0) return;
    // The size comes from the cut source, so the picture is copied pixel for pixel, not stretched
    // by a rounding difference.
    const SDL_Rect to{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), source.w, source.h};
    // A bar's fill changes often; the still layer would be drawn anew each time.
    const bool still = !filled;
    // A plain opaque rectangle needs no picture at all.
    if (picture == nullptr && c.a == 255) {
        list.Fill(SDL_FRect{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
                            static_cast<float>(to.h)},
                  c, still);
        return;
    }
    const int border = picture != nullptr && picture->border > 0.0f
                           ? static_cast<int>(std::lround(picture->border * borderScale))
                           : 0;
    // Asked for at the full size, not the cut one, so a bar whose fill alone changes keeps asking
    // for the same picture.
    const ImageCache::Picture composed = cache.Get(picture, c, w, h, border);
    if (composed.texture != nullptr) list.Picture(composed.texture, composed.serial, source, to, still);
}

void ImagePainter::Radial(DrawList& list, SDL_Texture* texture, const SDL_Rect* source,
                          const Engine::Image& image, SDL_FRect rect, SDL_Color color) {
    const float f = std::clamp(image.FillAmount(), 0.0f, 1.0f);
    // Rounded up so that a small fill still gets a triangle: 0.3 gives 14.4, so 15.
    const int segments = static_cast<int>(std::ceil(f * kRadialSegments));
    if (segments <= 0) return;
    // Origins in window angles (y down): top, right, bottom, left.
    constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(image.fillOrigin, 0, 3)] * std::numbers::pi_v<float> / 180.0f;
    // Window y points down, so a growing angle turns clockwise: origin 0 with amount 0.25 sweeps
    // from -90 to 0 degrees, top to right.
    const float sweep = f * 2.0f * std::numbers::pi_v<float> * (image.fillClockwise ? 1.0f : -1.0f);
    const float hw = rect.w * 0.5f;
    const float hh = rect.h * 0.5f;
    const SDL_FPoint center{rect.x + hw, rect.y + hh};
    int textureWidth = 1;
    int textureHeight = 1;
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Maps a point's place in `rect` to the same place in `source`, as a share of the whole
    // texture: halfway across a source at x 64, 32 wide, in a texture 256 wide, u is 80 / 256 =
    // 0.3125.
    const auto vertex = [&](SDL_FPoint p) {
        SDL_FPoint uv{0.0f, 0.0f};
        if (source != nullptr) {
            uv.x = (static_cast<float>(source->x) + (p.x - rect.x) / rect.w * static_cast<float>(source->w)) /
                   static_cast<float>(textureWidth);
            uv.y = (static_cast<float>(source->y) + (p.y - rect.y) / rect.h * static_cast<float>(source->h)) /
                   static_cast<float>(textureHeight);
        }
        return SDL_Vertex{p, color, uv};
    };
    std::array<SDL_Vertex, (kRadialSegments + 1) * 3> vertices{};
    int count = 0;
    SDL_FPoint previous{};
    for (int i = 0; i <= segments; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a);
        const float s = std::sin(a);
        // The rim follows the rectangle's border.
        const float reach = std::min(std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e9f,
                                     std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e9f);
        const SDL_FPoint p{center.x + c * reach, center.y + s * reach};
        // The first pass only sets `previous`. At most 48 * 3 = 144 vertices follow, within the
        // array's 147.
        if (i > 0) {
            vertices[static_cast<std::size_t>(count++)] = vertex(center);
            vertices[static_cast<std::size_t>(count++)] = vertex(previous);
            vertices[static_cast<std::size_t>(count++)] = vertex(p);
        }
        previous = p;
    }
    list.Geometry(texture, vertices.data(), count);
}

}  // namespace Render
