#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Render {

class FontLibrary;

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Rendered texts, kept while they are drawn, keyed by text, pixel size,
// colour, weight and wrap width. The colour is rendered in (tinting a copy
// is slow in software); a fading label only changes the copy's alpha.
// Entries not drawn for a few seconds are dropped.
class TextCache {
public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void Attach(SDL_Renderer& renderer, FontLibrary& fonts);
    // nullptr for empty text or when it cannot be rendered. wrapWidth 0: one line.
    const TextTexture* Get(std::string_view text, int pixelSize, SDL_Color color, bool bold, int wrapWidth);
    // Advances the frame count and drops stale entries.
    void EndFrame();
    void Clear();
    std::size_t Size() const { return _entries.size(); }
    // Texts rendered so far: misses of the cache (benchmarks).
    std::int64_t RenderedCount() const { return _rendered; }

    // Frames an unused text stays.
    static constexpr std::int64_t KeepFrames = 300;
    static constexpr std::size_t MaxEntries = 2048;

private:
    struct Key {
        std::string text;
        int pixelSize;
        std::uint32_t color;
        bool bold;
        int wrapWidth;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
        std::uint32_t color;
        bool bold;
        int wrapWidth;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.text, k.pixelSize, k.color, k.bold, k.wrapWidth});
        }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.pixelSize, k.color, k.bold, k.wrapWidth}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = View(a);
            const KeyView y = View(b);
            return x.pixelSize == y.pixelSize && x.color == y.color && x.bold == y.bold && x.wrapWidth == y.wrapWidth &&
                   x.text == y.text;
        }
    };
    struct Entry {
        TextTexture texture;
        std::int64_t lastUsed = 0;
    };

    TextTexture Render(std::string_view text, int pixelSize, SDL_Color color, bool bold, int wrapWidth);

    SDL_Renderer* _renderer = nullptr;
    FontLibrary* _fonts = nullptr;
    std::unordered_map<Key, Entry, Hash, Equal> _entries;
    std::string _scratch;
    std::int64_t _frame = 0;
    std::int64_t _rendered = 0;
};

}  // namespace Render
