/*
 * Records a frame's drawing as commands and plays them back one at a time with SDL. Each recording
 * method fills a Command with its data and the pixel bounds it may touch, then passes it to Add,
 * which settles whether it may join the still layer. Triangles keep their vertices in one shared
 * buffer that commands refer to by index, so Play must get the vertices of the list that recorded
 * the command. Clear empties commands and vertices together.
 */
#include "render/DrawList.h"

#include <cmath>
#include <cstring>

#include "render/PixelBounds.h"

namespace Render {

void DrawList::Add(Command command) {
    // Both must agree: the caller's flag and the switch set by AllowStill. Texts and triangles
    // never set the flag, so they stay out either way.
    command.still = command.still && _allowStill;
    _commands.push_back(command);
}

void DrawList::Picture(SDL_Texture* texture, std::int64_t serial, const SDL_Rect& source, const SDL_Rect& target,
                       bool still) {
    Command c;
    c.kind = Kind::Picture;
    c.still = still;
    c.texture = texture;
    c.serial = serial;
    c.source = source;
    c.target = target;
    c.bounds = target;
    Add(c);
}

void DrawList::Text(SDL_Texture* texture, int width, int height, Uint8 alpha, const SDL_FRect& area) {
    Command c;
    c.kind = Kind::Text;
    c.texture = texture;
    c.color = SDL_Color{255, 255, 255, alpha};
    // Whole pixels at the texture's own size take the renderer's fast copy.
    c.exact = std::fabs(area.w - static_cast<float>(width)) < 0.5f && std::fabs(area.h - static_cast<float>(height)) < 0.5f;
    if (c.exact) {
        c.target = SDL_Rect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)), width, height};
        c.bounds = c.target;
    } else {
        c.area = area;
        c.bounds = PixelsAround(area);
    }
    Add(c);
}

void DrawList::Fill(const SDL_FRect& area, SDL_Color color, bool still) {
    Command c;
    c.kind = Kind::Fill;
    c.still = still;
    c.area = area;
    c.color = color;
    c.bounds = PixelsAround(area);
    Add(c);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
    if (count <= 0) return;
    Command c;
    c.kind = Kind::Geometry;
    c.texture = texture;
    // An index, not a pointer, because the buffer may move as it grows. With 6 vertices already
    // held, a new triangle gets firstVertex 6 and vertexCount 3.
    c.firstVertex = static_cast<int>(_vertices.size());
    c.vertexCount = count;
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    c.bounds = PixelsAround(vertices, count);
    Add(c);
}

void DrawList::Play(SDL_Renderer& renderer, const Command& c, const SDL_Vertex* vertices) {
    switch (c.kind) {
        case Kind::Picture:
            SDL_RenderCopy(&renderer, c.texture, &c.source, &c.target);
            break;
        case Kind::Text:
            // Alpha modulation is state of the texture, so it is set before each copy; one texture
            // may be recorded with different alphas.
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.exact) {
                SDL_RenderCopy(&renderer, c.texture, nullptr, &c.target);
            } else {
                SDL_RenderCopyF(&renderer, c.texture, nullptr, &c.area);
            }
            break;
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(&renderer, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(&renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(&renderer, &c.area);
            // The draw blend mode belongs to the renderer and outlasts this call; putting it back
            // keeps an opaque fill from leaving later drawing unblended.
            SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
            break;
        case Kind::Geometry:
            if (c.texture != nullptr) {
                // Tint and alpha come from the vertices here, so the texture's own modulation is
                // made neutral.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            SDL_RenderGeometry(&renderer, c.texture, vertices + c.firstVertex, c.vertexCount, nullptr, 0);
            break;
    }
}

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    // Each recording starts with the still layer allowed, whatever the previous one ended with.
    _allowStill = true;
}

bool DrawList::Same(const Command& a, const Command& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::Picture) {
        // An address alone isn't enough, since a new texture can get a freed one's address; the
        // serial tells them apart.
        return a.texture == b.texture && a.serial == b.serial && SDL_RectEquals(&a.source, &b.source) &&
               SDL_RectEquals(&a.target, &b.target);
    }
    // Only pictures and fills join the still layer; the rest never compare equal.
    return a.kind == Kind::Fill && std::memcmp(&a.area, &b.area, sizeof(a.area)) == 0 &&
           std::memcmp(&a.color, &b.color, sizeof(a.color)) == 0;
}

}  // namespace Render
