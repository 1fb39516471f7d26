/*
 * Lays out a label as a row of text textures and adds them to the draw list. Draw has Gather fill
 * `_pieces` with a texture, scale and colour for the whole text or for each rich-text run, then
 * measures the row, shrinks it to the box, aligns it and places the pieces from left to right.
 * `_pieces` is scratch space, refilled for each label drawn. EndFrame must run once a frame, as
 * the age of the parsed texts is counted in its calls.
 */
#include "render/LabelPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Label.h"
#include "render/DrawColor.h"
#include "render/DrawList.h"
#include "render/StaleEntries.h"
#include "render/TextCache.h"

namespace Render {
namespace {

using Engine::TextAlignment;

// Sizes outside these limits are made up for by the piece's scale: 200 units at scale 1 open at
// 160 pixels and are drawn 1.25 times as large.
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 160;

int Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft: return -1;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight: return 1;
        default: return 0;
    }
}

int Vertical(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight: return -1;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight: return 1;
        default: return 0;
    }
}

// Fonts open at the label's size under the canvas scale; a transform scale
// on top only stretches the texture, so a tweened label keeps its texture.
int PixelSize(float units, float baseScale) {
    return std::clamp(static_cast<int>(std::lround(units * baseScale)), kMinPixels, kMaxPixels);
}

}  // namespace

// The map compares string views directly, so a key string is built only on a miss. The pointer
// leads into the map's own entry: later insertions leave it valid, removal of the entry does not.
const std::vector<Engine::RichTextRun>* LabelPainter::Runs(std::string_view text) {
    auto it = _parsed.find(text);
    if (it == _parsed.end()) it = _parsed.emplace(std::string(text), Parsed{Engine::RichText::Parse(text), 0}).first;
    it->second.lastUsed = _frame;
    return &it->second.runs;
}

void LabelPainter::Gather(const Engine::Label& label, float fontScale, float baseFontScale, const Engine::Color& color,
                          float maxWidth) {
    _pieces.clear();
    const std::string_view text = label.Text();
    const float stretch = baseFontScale > 0.0f ? fontScale / baseFontScale : 1.0f;
    if (!label.richText || text.find('<') == std::string_view::npos) {
        const int pixels = PixelSize(label.fontSize, baseFontScale);
        // Makes up for the rounded pixel size and adds the transform scale: size 14 with scales 3
        // and base 1.5 opens at 21 pixels and is stretched by 42 / 21 = 2.
        const float scale = label.fontSize * fontScale / static_cast<float>(pixels);
        const SDL_Color c = ToSdl(color);
        const TextTexture* texture = _texts.Get(text, pixels, c, label.bold, 0);
        if (texture == nullptr) return;
        // Too wide for its box: wrapped at words when the label allows it.
        if (label.wordWrap && static_cast<float>(texture->width) * scale > maxWidth * 1.02f &&
            text.find(' ') != std::string_view::npos) {
            // The box width in texture pixels, before scaling: 200 at scale 2 wraps at 100. It is
            // at least 1, because 0 is what the unwrapped call passes.
            const int wrap = std::max(1, static_cast<int>(maxWidth / scale));
            // Without a wrapped texture the single line stays and Draw shrinks it.
            if (const TextTexture* wrapped = _texts.Get(text, pixels, c, label.bold, wrap)) texture = wrapped;
        }
        _pieces.push_back(Piece{texture, scale, c});
        return;
    }
    for (const Engine::RichTextRun& run : *Runs(text)) {
        const float units = run.size ? *run.size : label.fontSize * run.sizeScale;
        const int pixels = PixelSize(units, baseFontScale);
        Engine::Color c = run.color ? *run.color : color;
        // A run's own colour still fades with the label: 0.5 under a label at 0.5 gives 0.25.
        c.a = run.color ? run.color->a * color.a : color.a;
        const SDL_Color sdl = ToSdl(c);
        const TextTexture* texture = _texts.Get(run.text, pixels, sdl, label.bold || run.bold, 0);
        if (texture == nullptr) continue;
        _pieces.push_back(Piece{texture, units * baseFontScale * stretch / static_cast<float>(pixels), sdl});
    }
}

SDL_FRect LabelPainter::Draw(DrawList& list, const Engine::Label& label, SDL_FRect rect, float fontScale,
                             float baseFontScale, const Engine::Color& color) {
    if (color.a <= 0.002f || label.Text().empty()) return SDL_FRect{};
    Gather(label, fontScale, baseFontScale, color, rect.w);
    if (_pieces.empty()) return SDL_FRect{};
    float width = 0.0f;
    float height = 0.0f;
    for (const Piece& p : _pieces) {
        width += static_cast<float>(p.texture->width) * p.scale;
        height = std::max(height, static_cast<float>(p.texture->height) * p.scale);
    }
    // Shrunk to fit the box rather than spilling over its neighbours.
    const float fit = std::min({1.0f, rect.w > 0.0f ? rect.w / width : 1.0f,
                                rect.h > 0.0f ? rect.h * 1.25f / height : 1.0f});
    width *= fit;
    height *= fit;
    const int h = Horizontal(label.alignment);
    const int v = Vertical(label.alignment);
    float x = h < 0 ? rect.x : (h > 0 ? rect.x + rect.w - width : rect.x + (rect.w - width) * 0.5f);
    const float y = v < 0 ? rect.y : (v > 0 ? rect.y + rect.h - height : rect.y + (rect.h - height) * 0.5f);
    const SDL_FRect taken{x, y, width, height};
    for (const Piece& p : _pieces) {
        const float w = static_cast<float>(p.texture->width) * p.scale * fit;
        const float ph = static_cast<float>(p.texture->height) * p.scale * fit;
        // Pieces share the bottom edge of the row: one 20 high in a row of 30 starts 10 lower.
        const SDL_FRect target{x, y + height - ph, w, ph};
        list.Text(p.texture->texture, p.texture->width, p.texture->height, p.color.a, target);
        x += w;
    }
    return taken;
}

void LabelPainter::EndFrame() {
    // The frame number advances first, so runs used in the frame just ended are one frame old
    // here. Parsed entries own nothing but their vector, so the callback has nothing to free.
    DropStale(_parsed, ++_frame, std::numeric_limits<std::size_t>::max(), TextCache::KeepFrames, [](Parsed&) {});
}

}  // namespace Render
