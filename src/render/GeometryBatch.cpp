#include "render/GeometryBatch.h"

#include <cmath>
#include <numbers>

namespace Render {

int GeometryBatch::Vertex(SDL_FPoint p, SDL_Color c) {
    _vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{0.0f, 0.0f}});
    return static_cast<int>(_vertices.size()) - 1;
}

void GeometryBatch::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
    Triangle(a, color, b, color, c, color);
}

void GeometryBatch::Triangle(SDL_FPoint a, SDL_Color ca, SDL_FPoint b, SDL_Color cb, SDL_FPoint c, SDL_Color cc) {
    _indices.push_back(Vertex(a, ca));
    _indices.push_back(Vertex(b, cb));
    _indices.push_back(Vertex(c, cc));
}

void GeometryBatch::Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color color) {
    const int ia = Vertex(a, color);
    const int ib = Vertex(b, color);
    const int ic = Vertex(c, color);
    const int id = Vertex(d, color);
    _indices.insert(_indices.end(), {ia, ib, ic, ia, ic, id});
}

void GeometryBatch::Rect(const SDL_FRect& r, SDL_Color color) {
    Quad({r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, color);
}

void GeometryBatch::Ellipse(SDL_FPoint center, SDL_FPoint u, SDL_FPoint v, SDL_Color middle, SDL_Color rim,
                            int segments) {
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
}

void GeometryBatch::Circle(SDL_FPoint center, float radius, SDL_Color color, int segments) {
    Ellipse(center, SDL_FPoint{radius, 0.0f}, SDL_FPoint{0.0f, radius}, color, color, segments);
}

void GeometryBatch::Flush(SDL_Renderer& renderer) {
    if (!_indices.empty()) {
        SDL_RenderGeometry(&renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
    }
    _vertices.clear();
    _indices.clear();
}

}  // namespace Render
