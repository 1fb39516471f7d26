/*
 * Turns text into textures once and hands the same texture out again while the text stays in use.
 * Get looks the text up and stamps the entry with the current frame; on a miss Render makes the
 * texture. EndFrame moves the frame on and lets old entries go. Attach has to come first, since
 * Get returns nullptr without a renderer.
 */
#include "render/TextCache.h"

#include <SDL_ttf.h>

#include <functional>

#include "render/FontLibrary.h"
#include "render/StaleEntries.h"

namespace Render {

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= static_cast<std::size_t>(k.pixelSize) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.wrapWidth) * 0xC2B2AE3D27D4EB4Full + (k.bold ? 0x165667B1u : 0u);
    h ^= static_cast<std::size_t>(k.color) * 0x27D4EB2F165667C5ull + (h << 6) + (h >> 2);
    return h;
}

TextCache::~TextCache() { Clear(); }

void TextCache::Attach(SDL_Renderer& renderer, FontLibrary& fonts) {
    // Textures belong to the renderer that made them, so the old ones go before it is replaced.
    Clear();
    _renderer = &renderer;
    _fonts = &fonts;
}

const TextTexture* TextCache::Get(std::string_view text, int pixelSize, SDL_Color color, bool bold, int wrapWidth) {
    if (text.empty() || _renderer == nullptr) return nullptr;
    // Alpha stays out of the key because Render draws opaque: one text at alpha 255 and at 80
    // shares one entry.
    const std::uint32_t rgb = (std::uint32_t(color.r) << 16) | (std::uint32_t(color.g) << 8) | color.b;
    const KeyView view{text, pixelSize, rgb, bold, wrapWidth};
    auto it = _entries.find(view);
    if (it == _entries.end()) {
        const TextTexture texture = Render(text, pixelSize, color, bold, wrapWidth);
        ++_rendered;
        // A failure is not stored, so the next Get tries again and counts again.
        if (texture.texture == nullptr) return nullptr;
        it = _entries.emplace(Key{std::string(text), pixelSize, rgb, bold, wrapWidth}, Entry{texture, _frame}).first;
    }
    it->second.lastUsed = _frame;
    // The pointer holds through later insertions, but not past the erasing of its entry in
    // EndFrame or Clear.
    return &it->second.texture;
}

TextTexture TextCache::Render(std::string_view text, int pixelSize, SDL_Color color, bool bold, int wrapWidth) {
    TTF_Font* font = _fonts != nullptr ? _fonts->Get(pixelSize, bold) : nullptr;
    if (font == nullptr) return {};
    _scratch.assign(text);  // SDL_ttf wants a terminated string
    const SDL_Color opaque{color.r, color.g, color.b, 255};
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
#endif
    SDL_Surface* surface = wrapWidth > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, _scratch.c_str(), opaque, static_cast<Uint32>(wrapWidth))
                               : TTF_RenderUTF8_Blended(font, _scratch.c_str(), opaque);
    if (surface == nullptr) return {};
    TextTexture result;
    result.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    result.width = surface->w;
    result.height = surface->h;
    SDL_FreeSurface(surface);
    if (result.texture != nullptr) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    return result;
}

void TextCache::EndFrame() {
    // Entries used in the frame just ended carry the new _frame minus 1, so even the over-limit
    // sweep keeps them.
    DropStale(_entries, ++_frame, MaxEntries, KeepFrames,
              [](Entry& entry) { SDL_DestroyTexture(entry.texture.texture); });
}

void TextCache::Clear() {
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture.texture);
    _entries.clear();
}

}  // namespace Render
