#pragma once

#include <SDL.h>

#include <vector>

#include "render/GeometryBatch.h"
#include "render/WorldView.h"

namespace Engine {
class Canvas;
class ParticleEffect;
class ShapeRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Render {

class AtlasTextures;
class UiPainter;

// Draws the world through the main camera, back to front: every shape and
// sprite renderer of an active object (posed by its figure's animator), the
// playing particle bursts, then the world-space canvases (hunger bars,
// health, floating numbers) facing the viewer.
class WorldPass {
public:
    WorldPass(AtlasTextures& atlases, UiPainter& ui) : _atlases(atlases), _ui(ui) {}

    // Fills the window (width × height pixels) with `background`, then the world.
    void Draw(SDL_Renderer& renderer, const WorldView& view, SDL_Color background, int width, int height);

    // Items of the last frame (benchmarks and tests).
    std::size_t ItemCount() const { return _items.size(); }

    // Depth of a box for drawing order: its lowest, farthest point, so the
    // floor and the walls go first and a figure sorts by its feet.
    static float SortDepth(const WorldView& view, const Engine::Vector3& center, const Engine::Vector3& extents);

private:
    enum class Kind { Shape, Sprite, Particles, Canvas };
    struct Item {
        Kind kind;
        const void* target;
        float depth;
        int order;
        int sequence;
    };

    void Collect(const WorldView& view);
    void DrawItem(SDL_Renderer& renderer, const WorldView& view, const Item& item);
    void DrawSprite(SDL_Renderer& renderer, const WorldView& view, const Engine::SpriteRenderer& sprite);
    void DrawParticles(const WorldView& view, const Engine::ParticleEffect& effect);
    void DrawCanvas(const WorldView& view, const Engine::Canvas& canvas);

    AtlasTextures& _atlases;
    UiPainter& _ui;
    GeometryBatch _batch;
    std::vector<Item> _items;
};

}  // namespace Render
