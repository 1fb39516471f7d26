#pragma once

#include <SDL.h>

#include <vector>

#include "render/GeometryBatch.h"
#include "render/MovingAreas.h"
#include "render/StillLayer.h"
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
// health, floating numbers) facing the viewer. Shapes without an animator
// that nothing drawn before them overlaps on screen go to the still layer,
// which is drawn first: moving them ahead changes no pixel.
class WorldPass {
public:
    WorldPass(AtlasTextures& atlases, UiPainter& ui) : _atlases(atlases), _ui(ui) {}

    // Paints the frame's world: `background` over the whole window (width ×
    // height pixels) and the still shapes into `still`, the rest into its
    // own batch with its areas in `moving`; world canvases are recorded
    // through the widget painter.
    void Gather(const WorldView& view, SDL_Color background, int width, int height, StillLayer& still,
                MovingAreas& moving);
    // Draws what moves, over the still layer.
    void DrawMoving(SDL_Renderer& renderer);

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

    // A sprite's textured quad, drawn after the first `run` runs of the batch.
    struct SpriteQuad {
        std::size_t run = 0;
        SDL_Texture* texture = nullptr;
        SDL_Vertex corners[4]{};
    };

    void Collect(const WorldView& view);
    // Paints an item into the still layer or the batch.
    void Gather(const WorldView& view, const Item& item);
    void GatherShape(const WorldView& view, const Engine::ShapeRenderer& shape);
    SpriteQuad Quad(const WorldView& view, const Engine::SpriteRenderer& sprite) const;
    void DrawParticles(const WorldView& view, const Engine::ParticleEffect& effect);
    void DrawCanvas(const WorldView& view, const Engine::Canvas& canvas);

    AtlasTextures& _atlases;
    UiPainter& _ui;
    GeometryBatch _batch;
    std::vector<Item> _items;
    std::vector<SpriteQuad> _sprites;
    GeometryBatch* _still = nullptr;  // the frame's still shapes
    MovingAreas* _moving = nullptr;
};

}  // namespace Render
