#include "render/GeometryBatch.h"

#include <cmath>
#include <numbers>

namespace Render {
namespace {

// Within this many pixels a quad counts as an upright rectangle.
constexpr float kUpright = 0.05f;

bool Same(float a, float b) { return std::fabs(a - b) <= kUpright; }

}  // namespace

int GeometryBatch::Vertex(SDL_FPoint p, SDL_Color c) {
    _vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{0.0f, 0.0f}});
    return static_cast<int>(_vertices.size()) - 1;
}

void GeometryBatch::BeginTriangles(bool opaque) {
    if (!_runs.empty() && !_runs.back().rect && _runs.back().opaque == opaque) return;
    Run run;
    run.opaque = opaque;
    run.first = static_cast<int>(_indices.size());
    _runs.push_back(run);
}

void GeometryBatch::EndTriangles() { _runs.back().count = static_cast<int>(_indices.size()) - _runs.back().first; }

void GeometryBatch::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
    Triangle(a, color, b, color, c, color);
}

void GeometryBatch::Triangle(SDL_FPoint a, SDL_Color ca, SDL_FPoint b, SDL_Color cb, SDL_FPoint c, SDL_Color cc) {
    BeginTriangles(ca.a == 255 && cb.a == 255 && cc.a == 255);
    _indices.push_back(Vertex(a, ca));
    _indices.push_back(Vertex(b, cb));
    _indices.push_back(Vertex(c, cc));
    EndTriangles();
}

void GeometryBatch::Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color color) {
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
    _indices.insert(_indices.end(), {ia, ib, ic, ia, ic, id});
    EndTriangles();
}

void GeometryBatch::Rect(const SDL_FRect& r, SDL_Color color) {
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    Run run;
    run.rect = true;
    run.opaque = color.a == 255;
    run.area = r;
    run.color = color;
    _runs.push_back(run);
}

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

void GeometryBatch::Flush(SDL_Renderer& renderer) {
    for (const Run& run : _runs) {
        SDL_SetRenderDrawBlendMode(&renderer, run.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (run.rect) {
            SDL_SetRenderDrawColor(&renderer, run.color.r, run.color.g, run.color.b, run.color.a);
            SDL_RenderFillRectF(&renderer, &run.area);
        } else if (run.count > 0) {
            SDL_RenderGeometry(&renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data() + run.first, run.count);
        }
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace Render
