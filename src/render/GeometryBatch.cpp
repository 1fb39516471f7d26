/*
 * Records shapes as a list of runs over shared vertex, index and row buffers, then replays them in
 * recording order. Neighbouring triangles of equal opacity grow one run, while a rectangle or a
 * row ellipse gets a run of its own. Draw first notes the large opaque rectangles in its range,
 * then fills earlier rectangles only where these leave them visible. Marks and Break let a caller
 * measure, undo or split what was recorded; they rely on triangles being added to the last run
 * alone.
 */
#include "render/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "render/CopyKeepingRoom.h"
#include "render/PixelBounds.h"

namespace Render {
namespace {

// Within this many pixels a quad counts as an upright rectangle.
constexpr float kUpright = 0.05f;

bool Same(float a, float b) { return std::fabs(a - b) <= kUpright; }

// Opaque rectangles at least this large hide what was drawn under them.
constexpr int kOccluderArea = 4096;

// The pixels the software renderer fills for a float rectangle.
SDL_Rect Pixels(const SDL_FRect& r) {
    // The casts cut off fractions and a thin shape keeps one pixel: x 10.7 with width 0.4 becomes
    // x 10, width 1. Whole pixels let Subtract cut without gaps.
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                    std::max(static_cast<int>(r.h), 1)};
}

// Appends the parts of `p` outside `b` (at most four bands).
void Subtract(const SDL_Rect& p, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    // The bands never overlap, so a see-through rectangle is not blended twice anywhere. A 10 x 10
    // rectangle at 0,0 cut by a 4 x 5 one at 3,2 leaves a top band of 10 x 2, a bottom one of 10 x
    // 3, and 3 x 5 at the left and at the right: 80 of 100 pixels. A fully covered `p` adds
    // nothing.
    SDL_Rect overlap;
    if (!SDL_IntersectRect(&p, &b, &overlap)) {
        out.push_back(p);
        return;
    }
    if (overlap.y > p.y) out.push_back(SDL_Rect{p.x, p.y, p.w, overlap.y - p.y});
    const int overlapBottom = overlap.y + overlap.h;
    if (overlapBottom < p.y + p.h) out.push_back(SDL_Rect{p.x, overlapBottom, p.w, p.y + p.h - overlapBottom});
    if (overlap.x > p.x) out.push_back(SDL_Rect{p.x, overlap.y, overlap.x - p.x, overlap.h});
    const int overlapRight = overlap.x + overlap.w;
    if (overlapRight < p.x + p.w) out.push_back(SDL_Rect{overlapRight, overlap.y, p.x + p.w - overlapRight, overlap.h});
}

// SDL fills opaque rows wider than 16 pixels with stores that bypass the
// cache: right for a whole window, several times slower for the small
// rectangles of furniture and figures. Those are filled as narrow columns.
constexpr int kColumn = 15;
// Pieces of at least this many pixels are left whole.
constexpr int kWideRect = 20000;

// A piece 40 wide becomes columns of 15, 15 and 10. The swap leaves the result in `pieces` and the
// old storage in `scratch` for reuse.
void NarrowColumns(std::vector<SDL_Rect>& pieces, std::vector<SDL_Rect>& scratch) {
    scratch.clear();
    for (const SDL_Rect& p : pieces) {
        if (p.w <= kColumn || p.w * p.h >= kWideRect) {
            scratch.push_back(p);
            continue;
        }
        for (int x = 0; x < p.w; x += kColumn) scratch.push_back(SDL_Rect{p.x + x, p.y, std::min(kColumn, p.w - x), p.h});
    }
    pieces.swap(scratch);
}

}  // namespace

// The index returned counts from the start of the whole vertex buffer, which is why Draw passes
// all vertices for every triangle run.
int GeometryBatch::Vertex(SDL_FPoint p, SDL_Color c) {
    _vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{0.0f, 0.0f}});
    return static_cast<int>(_vertices.size()) - 1;
}

// Must be called before the shape's indices are added, as a new run starts at the current end of
// the index buffer. The last run is continued only if it was added after the last Break and has
// the same kind and opacity; a rectangle in between therefore starts a new run and drawing order
// holds.
void GeometryBatch::BeginTriangles(bool opaque) {
    if (_runs.size() > _sealed && _runs.back().kind == Kind::Triangles && _runs.back().opaque == opaque) return;
    Run run;
    run.opaque = opaque;
    run.first = static_cast<int>(_indices.size());
    _runs.push_back(run);
}

// Recounts from the run's first index, which covers both a new run and one that was continued. It
// works because the open run is the last one and its indices are contiguous.
void GeometryBatch::EndTriangles() { _runs.back().count = static_cast<int>(_indices.size()) - _runs.back().first; }

void GeometryBatch::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
    Triangle(a, color, b, color, c, color);
}

void GeometryBatch::Triangle(SDL_FPoint a, SDL_Color ca, SDL_FPoint b, SDL_Color cb, SDL_FPoint c, SDL_Color cc) {
    // One see-through corner is enough to have the whole triangle blended.
    BeginTriangles(ca.a == 255 && cb.a == 255 && cc.a == 255);
    _indices.push_back(Vertex(a, ca));
    _indices.push_back(Vertex(b, cb));
    _indices.push_back(Vertex(c, cc));
    EndTriangles();
}

void GeometryBatch::Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color color) {
    // `across` has the edge a-b level, `down` has it upright; either winding passes. Corners 10,10
    // 30,10 30,20 10,20 are `across` and become a 20 x 10 rectangle at 10,10. Three corners
    // suffice for the bounds, since a and c lie opposite each other.
    const bool across = Same(a.y, b.y) && Same(c.y, d.y) && Same(a.x, d.x) && Same(b.x, c.x);
    const bool down = Same(a.x, b.x) && Same(c.x, d.x) && Same(a.y, d.y) && Same(b.y, c.y);
    if (across || down) {
        const float x0 = std::fmin(std::fmin(a.x, b.x), c.x);
        const float x1 = std::fmax(std::fmax(a.x, b.x), c.x);
        const float y0 = std::fmin(std::fmin(a.y, b.y), c.y);
        const float y1 = std::fmax(std::fmax(a.y, b.y), c.y);
        Rect(SDL_FRect{x0, y0, x1 - x0, y1 - y0}, color);
        return;
    }
    BeginTriangles(color.a == 255);
    const int ia = Vertex(a, color);
    const int ib = Vertex(b, color);
    const int ic = Vertex(c, color);
    const int id = Vertex(d, color);
    // Two triangles share the diagonal a-c, so the corners have to come in order around the quad.
    _indices.insert(_indices.end(), {ia, ib, ic, ia, ic, id});
    EndTriangles();
}

void GeometryBatch::Rect(const SDL_FRect& r, SDL_Color color) {
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    Run run;
    run.kind = Kind::Rect;
    run.opaque = color.a == 255;
    run.area = r;
    run.color = color;
    _runs.push_back(run);
}

// A fan around the centre vertex: the rim starts at center + u and passes center + v a quarter
// turn later. The remainder closes it: with 20 segments the last triangle joins rim point 19 to
// rim point 0.
void GeometryBatch::Ellipse(SDL_FPoint center, SDL_FPoint u, SDL_FPoint v, SDL_Color middle, SDL_Color rim,
                            int segments) {
    BeginTriangles(middle.a == 255 && rim.a == 255);
    const int first = static_cast<int>(_vertices.size());
    Vertex(center, middle);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a);
        const float s = std::sin(a);
        Vertex(SDL_FPoint{center.x + u.x * c + v.x * s, center.y + u.y * c + v.y * s}, rim);
    }
    for (int i = 0; i < segments; ++i) {
        _indices.insert(_indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % segments});
    }
    EndTriangles();
}

void GeometryBatch::Circle(SDL_FPoint center, float radius, SDL_Color color, int segments) {
    Ellipse(center, SDL_FPoint{radius, 0.0f}, SDL_FPoint{0.0f, radius}, color, color, segments);
}

void GeometryBatch::RowEllipse(SDL_FPoint center, float rx, float ry, SDL_Color color) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    Run run;
    run.kind = Kind::Rows;
    run.opaque = color.a == 255;
    run.color = color;
    run.first = static_cast<int>(_rows.size());
    const float top = std::floor(center.y - ry);
    const float bottom = std::ceil(center.y + ry);
    // Each row is measured at its middle. For centre 10,10 with rx 4 and ry 2, row 8 has dy -0.75
    // and is about 5.3 wide. Rows whose middle lies outside are skipped, so a very flat ellipse
    // may yield none and then adds no run.
    for (float y = top; y < bottom; y += 1.0f) {
        const float dy = (y + 0.5f - center.y) / ry;
        if (dy * dy >= 1.0f) continue;
        const float half = rx * std::sqrt(1.0f - dy * dy);
        _rows.push_back(SDL_FRect{center.x - half, y, 2.0f * half, 1.0f});
    }
    run.count = static_cast<int>(_rows.size()) - run.first;
    if (run.count > 0) _runs.push_back(run);
}

void GeometryBatch::FillVisible(SDL_Renderer& renderer, std::size_t index, std::size_t end) {
    const Run& run = _runs[index];
    _pieces.clear();
    _pieces.push_back(Pixels(run.area));
    // Each later occluder cuts the pieces left by the one before, and the loop ends early once
    // nothing shows. This holds for see-through rectangles too, as an opaque cover hides them just
    // the same.
    for (const std::size_t later : _occluders) {
        if (later <= index || later >= end) continue;
        const SDL_Rect cover = Pixels(_runs[later].area);
        _cut.clear();
        for (const SDL_Rect& piece : _pieces) Subtract(piece, cover, _cut);
        _pieces.swap(_cut);
        if (_pieces.empty()) return;
    }
    if (run.opaque) NarrowColumns(_pieces, _cut);
    SDL_SetRenderDrawColor(&renderer, run.color.r, run.color.g, run.color.b, run.color.a);
    SDL_RenderFillRects(&renderer, _pieces.data(), static_cast<int>(_pieces.size()));
}

void GeometryBatch::Flush(SDL_Renderer& renderer) {
    Draw(renderer, 0, _runs.size());
    Clear();
}

void GeometryBatch::Draw(SDL_Renderer& renderer, std::size_t first, std::size_t end) {
    end = std::min(end, _runs.size());
    // Occluders are gathered before anything is drawn, because a rectangle must know what comes
    // after it. A 64 x 64 opaque rectangle just qualifies; a 100 x 40 one does not. Only runs in
    // this range count, since later ranges may be drawn after something else.
    _occluders.clear();
    for (std::size_t i = first; i < end; ++i) {
        const Run& run = _runs[i];
        if (run.kind == Kind::Rect && run.opaque && run.area.w * run.area.h >= static_cast<float>(kOccluderArea)) {
            _occluders.push_back(i);
        }
    }
    for (std::size_t i = first; i < end; ++i) {
        const Run& run = _runs[i];
        SDL_SetRenderDrawBlendMode(&renderer, run.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (run.kind == Kind::Rect) {
            FillVisible(renderer, i, end);
        } else if (run.kind == Kind::Rows) {
            SDL_SetRenderDrawColor(&renderer, run.color.r, run.color.g, run.color.b, run.color.a);
            SDL_RenderFillRectsF(&renderer, _rows.data() + run.first, run.count);
        } else if (run.count > 0) {
            SDL_RenderGeometry(&renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data() + run.first, run.count);
        }
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void GeometryBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _rows.clear();
    _runs.clear();
    // Without this reset, new triangles could not join a run until the batch had outgrown the old
    // seal.
    _sealed = 0;
}

// The last run's count is kept because later triangles may lengthen that run without adding a new
// one.
GeometryBatch::Mark GeometryBatch::Here() const {
    return Mark{_vertices.size(), _indices.size(), _rows.size(), _runs.size(), _runs.empty() ? 0 : _runs.back().count};
}

// Expects a mark taken since the last Clear, so that the buffers only shrink. Restoring the count
// takes back triangles that had joined the run which was last at the mark.
void GeometryBatch::Rollback(const Mark& mark) {
    _vertices.resize(mark.vertices);
    _indices.resize(mark.indices);
    _rows.resize(mark.rows);
    _runs.resize(mark.runs);
    if (!_runs.empty()) _runs.back().count = mark.lastCount;
    _sealed = std::min(_sealed, _runs.size());
}

SDL_Rect GeometryBatch::BoundsSince(const Mark& mark) const {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const auto take = [&](float x, float y, float w, float h) {
        x0 = std::fmin(x0, x);
        y0 = std::fmin(y0, y);
        x1 = std::fmax(x1, x + w);
        y1 = std::fmax(y1, y + h);
    };
    // Triangles are measured by their vertices, not by runs, since they may have joined a run
    // older than the mark. Rectangles count as at least one pixel each way, as in Pixels.
    for (std::size_t i = mark.vertices; i < _vertices.size(); ++i) take(_vertices[i].position.x, _vertices[i].position.y, 0, 0);
    for (std::size_t i = mark.rows; i < _rows.size(); ++i) take(_rows[i].x, _rows[i].y, _rows[i].w, _rows[i].h);
    for (std::size_t i = mark.runs; i < _runs.size(); ++i) {
        const SDL_FRect& a = _runs[i].area;
        if (_runs[i].kind == Kind::Rect) take(a.x, a.y, std::fmax(a.w, 1.0f), std::fmax(a.h, 1.0f));
    }
    if (x0 > x1) return SDL_Rect{0, 0, 0, 0};
    return PixelsAround(x0, y0, x1, y1);
}

std::size_t GeometryBatch::Break() {
    // Seals the last run so it cannot grow past the returned position, which serves as a range
    // limit for Draw.
    _sealed = _runs.size();
    return _sealed;
}

bool GeometryBatch::SameAs(const GeometryBatch& other) const {
    const auto sameBytes = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    // Runs are compared field by field because the padding inside the struct has no defined value.
    // The seal is left out: it affects later additions, not what is drawn.
    const auto sameRun = [](const Run& a, const Run& b) {
        return a.kind == b.kind && a.opaque == b.opaque && a.first == b.first && a.count == b.count &&
               std::memcmp(&a.area, &b.area, sizeof(a.area)) == 0 && std::memcmp(&a.color, &b.color, sizeof(a.color)) == 0;
    };
    return sameBytes(_vertices, other._vertices) && sameBytes(_indices, other._indices) &&
           sameBytes(_rows, other._rows) &&
           std::equal(_runs.begin(), _runs.end(), other._runs.begin(), other._runs.end(), sameRun);
}

// The occluder and piece buffers are not copied, as Draw refills them before use.
void GeometryBatch::CopyFrom(const GeometryBatch& other) {
    CopyKeepingRoom(other._vertices, _vertices);
    CopyKeepingRoom(other._indices, _indices);
    CopyKeepingRoom(other._rows, _rows);
    CopyKeepingRoom(other._runs, _runs);
    _sealed = other._sealed;
}

}  // namespace Render
