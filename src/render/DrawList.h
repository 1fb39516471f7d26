#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Render {

// The widgets' drawing for a frame, recorded in order and played later, so
// the frame can pick what joins the still layer before anything is drawn.
// The buffers keep their capacity: a warm frame allocates nothing.
class DrawList {
public:
    enum class Kind { Picture, Text, Fill, Geometry };
    struct Command {
        Kind kind = Kind::Fill;
        bool still = false;  // may join the still layer
        SDL_Texture* texture = nullptr;
        std::int64_t serial = 0;  // tells apart pictures that reuse a texture's address
        SDL_Rect source{};
        SDL_Rect target{};
        SDL_FRect area{};  // scaled texts and fills
        SDL_Color color{};  // fill colour; the alpha of a text
        bool exact = false;  // a text copied to `target` at its own size
        int firstVertex = 0;
        int vertexCount = 0;
        SDL_Rect bounds{};  // the pixels it may touch
        bool hoisted = false;
    };

    // Whether pictures recorded from now on may join the still layer
    // (world canvases move with their objects; screen canvases mostly stay).
    void AllowStill(bool allowed) { _allowStill = allowed; }

    // A composed widget picture copied unscaled and untinted.
    void Picture(SDL_Texture* texture, std::int64_t serial, const SDL_Rect& source, const SDL_Rect& target, bool still);
    // A text texture (width × height pixels) copied with `alpha` to `area`,
    // at its own size to whole pixels when `area` is about that size.
    void Text(SDL_Texture* texture, int width, int height, Uint8 alpha, const SDL_FRect& area);
    // A rectangle: opaque colours replace, others blend. `still` as for pictures.
    void Fill(const SDL_FRect& area, SDL_Color color, bool still = false);
    // Triangles (a list of vertices, three per triangle), textured or not.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count);

    std::size_t Size() const { return _commands.size(); }
    const Command& At(std::size_t i) const { return _commands[i]; }
    void Play(SDL_Renderer& renderer, const Command& command) const { Play(renderer, command, _vertices.data()); }
    // `vertices`: those of the list the command came from (triangles only).
    static void Play(SDL_Renderer& renderer, const Command& command, const SDL_Vertex* vertices);
    // The command goes into the still layer instead of being played.
    void Hoist(std::size_t i) { _commands[i].hoisted = true; }
    void Clear();

    // True when both would draw the same (pictures by texture and serial).
    static bool Same(const Command& a, const Command& b);

private:
    void Add(Command command);

    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
    bool _allowStill = true;
};

}  // namespace Render
