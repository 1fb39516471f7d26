#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RichText.h"

namespace Engine {
class Label;
}

namespace Render {

class DrawList;
class TextCache;
struct TextTexture;

// Draws a label's text inside its rectangle: aligned as the label says,
// wrapped at words when it is too wide and may wrap, shrunk to fit when it
// still does not fit, rich-text colours, sizes and bold kept. Parsed rich
// text is cached like the rendered texts.
class LabelPainter {
public:
    explicit LabelPainter(TextCache& texts) : _texts(texts) {}

    // `fontScale`: window pixels per font unit. Returns the rectangle the text
    // took (empty when nothing was drawn).
    SDL_FRect Draw(DrawList& list, const Engine::Label& label, SDL_FRect rect, float fontScale,
                   float baseFontScale, const Engine::Color& color);
    void EndFrame();

private:
    struct Piece {
        const TextTexture* texture = nullptr;
        float scale = 1.0f;
        SDL_Color color{};
    };
    struct Parsed {
        std::vector<Engine::RichTextRun> runs;
        std::int64_t lastUsed = 0;
    };

    const std::vector<Engine::RichTextRun>* Runs(std::string_view text);
    void Gather(const Engine::Label& label, float fontScale, float baseFontScale, const Engine::Color& color,
                float maxWidth);
    SDL_FRect Place(const Engine::Label& label, SDL_FRect rect) const;

    TextCache& _texts;
    std::map<std::string, Parsed, std::less<>> _parsed;
    std::vector<Piece> _pieces;
    std::int64_t _frame = 0;
};

}  // namespace Render
