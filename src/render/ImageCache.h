#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace Engine {
struct Sprite;
}

namespace Render {

class AtlasTextures;

// Widget pictures composed once at the size they are drawn: the sprite
// scaled (in nine parts when it has a border) and tinted, or a plain colour.
// Drawing them is then an unscaled, untinted copy, the one kind of copy the
// software renderer does fast. Entries not drawn for a few seconds go.
class ImageCache {
public:
    ImageCache() = default;
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void Attach(SDL_Renderer& renderer, AtlasTextures& atlases);
    struct Picture {
        SDL_Texture* texture = nullptr;
        std::int64_t serial = 0;  // a new one for every picture composed
    };
    // A w x h picture; no texture when it cannot be made. `border` in window pixels.
    Picture Get(const Engine::Sprite* sprite, SDL_Color tint, int width, int height, int border);
    void EndFrame();
    void Clear();
    std::size_t Size() const { return _entries.size(); }
    // Pictures composed so far: misses of the cache (benchmarks).
    std::int64_t ComposedCount() const { return _composed; }

private:
    struct Key {
        const Engine::Sprite* sprite;
        std::uint32_t tint;
        int width;
        int height;
        int border;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Picture picture;
        std::int64_t lastUsed = 0;
    };

    SDL_Texture* Compose(const Engine::Sprite* sprite, SDL_Color tint, int width, int height, int border);

    SDL_Renderer* _renderer = nullptr;
    AtlasTextures* _atlases = nullptr;
    std::unordered_map<Key, Entry, Hash> _entries;
    std::int64_t _frame = 0;
    std::int64_t _composed = 0;
};

}  // namespace Render
