/*
 * Composes widget pictures in memory at their final size and colour, and keeps the resulting
 * textures under sprite, tint, size and border. Get looks a picture up or has Compose make it, and
 * stamps it with the current frame; EndFrame advances the frame and drops entries by that stamp
 * and by number. Attach must come first, as Get returns an empty picture until there is a
 * renderer. The cache owns its textures, so callers may not keep them past an EndFrame or Clear.
 */
#include "render/ImageCache.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/assets/Sprite.h"
#include "render/AtlasTextures.h"
#include "render/StaleEntries.h"

namespace Render {
namespace {

// Frames an unused picture stays, and the most kept at once.
constexpr std::int64_t kKeepFrames = 300;
constexpr std::size_t kMaxEntries = 512;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void Stretch(SDL_Surface* from, const SDL_Rect& source, SDL_Surface* to, const SDL_Rect& target) {
    if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) return;
    // Local copies, because SDL_BlitSurface writes the clipped rectangle back into its target.
    SDL_Rect s = source;
    SDL_Rect t = target;
    if (s.w == t.w && s.h == t.h) {
        SDL_BlitSurface(from, &s, to, &t);
    } else {
        SDL_SoftStretchLinear(from, &s, to, &t);
    }
}

// Nine parts: the corners keep their size, edges and middle stretch.
void Sliced(SDL_Surface* from, const SDL_Rect& source, int sourceBorder, SDL_Surface* to, int border) {
    // Both borders are held to half the shorter side so the cuts cannot cross. A 32 x 32 sprite
    // with border 8, drawn at 100 x 40 with border 10, is cut at 0, 8, 24, 32 and placed at 0, 10,
    // 90, 100 across and 0, 10, 30, 40 down. At a height of 12 the border shrinks to 6 and the
    // middle row is empty, which Stretch skips.
    const int e = std::clamp(sourceBorder, 0, std::min(source.w, source.h) / 2);
    const int d = std::clamp(border, 0, std::min(to->w, to->h) / 2);
    const int sx[4] = {source.x, source.x + e, source.x + source.w - e, source.x + source.w};
    const int sy[4] = {source.y, source.y + e, source.y + source.h - e, source.y + source.h};
    const int dx[4] = {0, d, to->w - d, to->w};
    const int dy[4] = {0, d, to->h - d, to->h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Stretch(from, SDL_Rect{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}, to,
                    SDL_Rect{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
        }
    }
}

// Multiplies each channel, alpha included, by the tint over 255: 200 under a tint of 128 gives
// 100. Opaque white changes nothing and returns early. The shifts need the ARGB8888 layout that
// Compose creates, and rows are stepped by pitch since they may be padded.
void Tint(SDL_Surface* surface, SDL_Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = ((p >> 24) & 0xFF) * tint.a / 255;
            const Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255;
            const Uint32 g = ((p >> 8) & 0xFF) * tint.g / 255;
            const Uint32 b = (p & 0xFF) * tint.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

std::size_t ImageCache::Hash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.sprite);
    for (const std::size_t v : {static_cast<std::size_t>(k.tint), static_cast<std::size_t>(k.width),
                                static_cast<std::size_t>(k.height), static_cast<std::size_t>(k.border)}) {
        // Mixing in the running hash makes order count, so 10 x 20 and 20 x 10 normally hash
        // apart.
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return h;
}

ImageCache::~ImageCache() { Clear(); }

void ImageCache::Attach(SDL_Renderer& renderer, AtlasTextures& atlases) {
    // Old textures belong to the previous renderer and cannot be used with a new one.
    Clear();
    _renderer = &renderer;
    _atlases = &atlases;
}

ImageCache::Picture ImageCache::Get(const Engine::Sprite* sprite, SDL_Color tint, int width, int height, int border) {
    if (_renderer == nullptr || width <= 0 || height <= 0) return {};
    const Key key{sprite, (Uint32(tint.r) << 24) | (Uint32(tint.g) << 16) | (Uint32(tint.b) << 8) | tint.a, width,
                  height, border};
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        SDL_Texture* texture = Compose(sprite, tint, width, height, border);
        // Raised before the failure check, so failed attempts count as well and the first serial
        // is 1. A failure is not stored; the next call tries again.
        ++_composed;
        if (texture == nullptr) return {};
        it = _entries.emplace(key, Entry{Picture{texture, _composed}, _frame}).first;
    }
    it->second.lastUsed = _frame;
    return it->second.picture;
}

SDL_Texture* ImageCache::Compose(const Engine::Sprite* sprite, SDL_Color tint, int width, int height, int border) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    if (!surface) return nullptr;
    SDL_Surface* atlas = sprite != nullptr && _atlases != nullptr ? _atlases->FindSurface(sprite->image) : nullptr;
    if (atlas != nullptr) {
        const SDL_Rect source{static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y),
                              static_cast<int>(sprite->rect.width), static_cast<int>(sprite->rect.height)};
        if (sprite->border > 0.0f) {
            Sliced(atlas, source, static_cast<int>(sprite->border), surface.get(), border);
        } else {
            Stretch(atlas, source, surface.get(), SDL_Rect{0, 0, width, height});
        }
    } else {
        // Without a sprite or its atlas the picture starts white, so Tint turns it into exactly
        // the tint colour.
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
    }
    Tint(surface.get(), tint);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface.get());
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void ImageCache::EndFrame() {
    DropStale(_entries, ++_frame, kMaxEntries, kKeepFrames,
              [](Entry& entry) { SDL_DestroyTexture(entry.picture.texture); });
}

void ImageCache::Clear() {
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.picture.texture);
    // The frame and composed counters run on, so a serial is not handed out twice even if a new
    // texture lands at an old address.
    _entries.clear();
}

}  // namespace Render
