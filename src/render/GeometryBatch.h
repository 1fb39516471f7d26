#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"

namespace Render {

// Coloured triangles and rectangles gathered in drawing order and drawn in
// as few calls as their kinds allow. A quad that lands on the screen as an
// upright rectangle (most box faces under the fixed view) is filled as a
// rectangle, and opaque shapes are drawn without blending: both are far
// cheaper for the software renderer. A rectangle is drawn only where no
// later large opaque rectangle covers it (the floor under the rug, the
// background under the floor). The buffers keep their capacity, so a frame
// allocates nothing once warm.
class GeometryBatch {
public:
    // Where the batch stood, to take back what was added since.
    struct Mark {
        std::size_t vertices = 0;
        std::size_t indices = 0;
        std::size_t rows = 0;
        std::size_t runs = 0;
        int lastCount = 0;
    };

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color);
    void Triangle(SDL_FPoint a, SDL_Color ca, SDL_FPoint b, SDL_Color cb, SDL_FPoint c, SDL_Color cc);
    // Corners in order around the quad.
    void Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color color);
    void Rect(const SDL_FRect& rect, SDL_Color color);
    // An ellipse around `center` spanned by the half-axis vectors `u` and `v`,
    // `rim` at the edge and `middle` at the centre (a simple shading).
    void Ellipse(SDL_FPoint center, SDL_FPoint u, SDL_FPoint v, SDL_Color middle, SDL_Color rim, int segments = 20);
    void Circle(SDL_FPoint center, float radius, SDL_Color color, int segments = 16);
    // A single-coloured upright ellipse (half axes rx, ry) as one rectangle
    // per pixel row: the software renderer blends rectangles many times
    // faster than triangles, so see-through shadows and puffs use this.
    void RowEllipse(SDL_FPoint center, float rx, float ry, SDL_Color color);

    bool Empty() const { return _runs.empty(); }
    void Flush(SDL_Renderer& renderer);

    Mark Here() const;
    void Rollback(const Mark& mark);
    // The pixels that what was added since `mark` may touch, a pixel wider
    // on each side; w is 0 when nothing was added.
    SDL_Rect BoundsSince(const Mark& mark) const;
    // Ends the current run, so what follows can be drawn after something
    // else (a sprite); returns the number of runs so far.
    std::size_t Break();
    // Draws runs [first, end) without clearing; a rectangle is left out
    // only under later rectangles of the same range.
    void Draw(SDL_Renderer& renderer, std::size_t first, std::size_t end);
    void Clear();
    // True when both would draw exactly the same.
    bool SameAs(const GeometryBatch& other) const;
    void CopyFrom(const GeometryBatch& other);

private:
    enum class Kind { Triangles, Rect, Rows };
    struct Run {
        Kind kind = Kind::Triangles;
        bool opaque = true;
        int first = 0;  // triangles: first index; rows: first row
        int count = 0;  // triangles: index count; rows: row count
        SDL_FRect area{};
        SDL_Color color{};
    };

    int Vertex(SDL_FPoint p, SDL_Color c);
    // Fills run `index` (a rectangle) where no later occluder covers it.
    void FillVisible(SDL_Renderer& renderer, std::size_t index, std::size_t end);
    void BeginTriangles(bool opaque);
    void EndTriangles();

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_FRect> _rows;
    std::vector<std::size_t> _occluders;
    std::vector<SDL_Rect> _pieces;
    std::vector<SDL_Rect> _cut;
    std::vector<Run> _runs;
    std::size_t _sealed = 0;  // runs before this are closed to new triangles
};

}  // namespace Render
