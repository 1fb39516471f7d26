/*
 * Splits the world into a still layer, drawn first, and moving parts drawn over it. Collect lists
 * shapes, sprites and particle effects from far to near, with world canvases after them. Gather
 * takes them in that order, putting unposed shapes into the still layer while nothing moving lies
 * beneath them, and the remaining shapes, sprites and particles into _batch and _sprites.
 * DrawMoving later plays these two in their gathered order and empties the batch, so each Gather
 * needs a DrawMoving before the next one. Canvases go to UiPainter, which must have begun its
 * frame.
 */
#include "render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/ParticleEffect.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "render/AtlasTextures.h"
#include "render/DrawColor.h"
#include "render/PixelBounds.h"
#include "render/ShapePainter.h"
#include "render/UiPainter.h"
#include "render/UiSpace.h"

namespace Render {
namespace {

using Engine::Vector3;

// Depths closer than this count as one, so sorting orders decide between them.
constexpr float kDepthStep = 0.01f;

}  // namespace

// Measures at the box's lowest level and its +z end, not at the centre. Rounding gives 4.996 and
// 5.004 the same 5.00; a tolerance in the comparison instead would break the consistent ordering
// std::sort needs.
float WorldPass::SortDepth(const WorldView& view, const Vector3& center, const Vector3& extents) {
    const float depth = view.Depth(Vector3(center.x, center.y - extents.y, center.z + extents.z));
    return std::round(depth / kDepthStep) * kDepthStep;
}

void WorldPass::Collect(const WorldView& view) {
    _items.clear();
    int sequence = 0;
    for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
        // The frame is taken without the pose, which is applied only when painting, so a pose does
        // not change a shape's place in the order.
        const ShapeFrame f = ShapeFrame::Of(*shape);
        _items.push_back(Item{Kind::Shape, shape, SortDepth(view, f.center, f.Extents()), shape->sortingOrder, sequence++});
    }
    for (const Engine::SpriteRenderer* sprite : Engine::SpriteRenderer::Active()) {
        const Vector3 center = sprite->GetTransform().TransformPoint(sprite->offset);
        _items.push_back(Item{Kind::Sprite, sprite, SortDepth(view, center, Vector3(0, sprite->size.y * 0.5f, 0)),
                              sprite->sortingOrder, sequence++});
    }
    Engine::ParticleEffect::ForEachActive([&](const Engine::ParticleEffect& effect) {
        if (!effect.IsPlaying()) return;
        _items.push_back(Item{Kind::Particles, &effect, SortDepth(view, effect.GetTransform().Position(), Vector3()), 0,
                              sequence++});
    });
    // Far items come first, so near ones cover them. The sequence settles full ties, since
    // std::sort does not keep equal items in place.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    // World canvases float above the scene: hunger bars and numbers stay readable.
    const std::size_t firstCanvas = _items.size();
    for (const Engine::Canvas* canvas : Engine::Canvas::Active()) {
        if (canvas->renderMode != Engine::CanvasRenderMode::WorldSpace || !canvas->IsRootCanvas()) continue;
        _items.push_back(Item{Kind::Canvas, canvas, view.Depth(canvas->GetTransform().Position()),
                              canvas->sortingOrder, sequence++});
    }
    // Only the canvases are sorted here, by order before depth: order 1 covers order 0 even from
    // farther away.
    std::sort(_items.begin() + static_cast<std::ptrdiff_t>(firstCanvas), _items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
}

void WorldPass::Gather(const WorldView& view, SDL_Color background, int width, int height, StillLayer& still,
                       MovingAreas& moving) {
    Collect(view);
    _still = &still.Shapes();
    _moving = &moving;
    _sprites.clear();
    // The background is the first rectangle of the still layer, so the
    // floors drawn over it hide it without filling those pixels twice.
    _still->Rect(SDL_FRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                 SDL_Color{background.r, background.g, background.b, 255});
    // Must run from far to near: GatherShape tests each shape against the moving areas of the
    // items before it.
    for (const Item& item : _items) Gather(view, item);
    // Canvases come last in the list.
    for (const Item& item : _items) {
        if (item.kind == Kind::Canvas) DrawCanvas(view, *static_cast<const Engine::Canvas*>(item.target));
    }
}

void WorldPass::DrawMoving(SDL_Renderer& renderer) {
    std::size_t drawn = 0;
    for (const SpriteQuad& sprite : _sprites) {
        // Draws the triangles recorded before this sprite but after the last one, so sprites and
        // shapes cover each other by depth.
        _batch.Draw(renderer, drawn, sprite.run);
        drawn = sprite.run;
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(&renderer, sprite.texture, sprite.corners, 4, indices, 6);
    }
    _batch.Draw(renderer, drawn, _batch.Break());
    _batch.Clear();
}

void WorldPass::Gather(const WorldView& view, const Item& item) {
    switch (item.kind) {
        case Kind::Shape:
            GatherShape(view, *static_cast<const Engine::ShapeRenderer*>(item.target));
            break;
        case Kind::Sprite: {
            SpriteQuad sprite = Quad(view, *static_cast<const Engine::SpriteRenderer*>(item.target));
            sprite.run = _batch.Break();
            _moving->Add(PixelsAround(sprite.corners, 4));
            _sprites.push_back(sprite);
            break;
        }
        case Kind::Particles: {
            const GeometryBatch::Mark mark = _batch.Here();
            DrawParticles(view, *static_cast<const Engine::ParticleEffect*>(item.target));
            _moving->Add(_batch.BoundsSince(mark));
            break;
        }
        case Kind::Canvas:
            break;
    }
}

void WorldPass::GatherShape(const WorldView& view, const Engine::ShapeRenderer& shape) {
    const Pose pose = FigurePose::For(shape.GetSceneObject());
    if (pose.identity) {
        const GeometryBatch::Mark mark = _still->Here();
        ShapePainter(view, *_still).Paint(shape, pose);
        // The still layer is drawn before all moving things. A shape that covers one of them, such
        // as a table in front of a walking figure, would end up behind it, so it is taken back and
        // painted into the batch.
        if (!_moving->Overlap(_still->BoundsSince(mark))) return;
        _still->Rollback(mark);
    }
    const GeometryBatch::Mark mark = _batch.Here();
    ShapePainter(view, _batch).Paint(shape, pose);
    // A still shape moved here counts as moving too, so nearer shapes that overlap it follow it
    // into the batch and keep covering it.
    _moving->Add(_batch.BoundsSince(mark));
}

WorldPass::SpriteQuad WorldPass::Quad(const WorldView& view, const Engine::SpriteRenderer& sprite) const {
    const Engine::Transform& t = sprite.GetTransform();
    const Pose pose = FigurePose::For(sprite.GetSceneObject());
    const Vector3 scale = t.LossyScale();
    const Vector3 center = pose.Apply(t.TransformPoint(sprite.offset));
    const auto& picture = sprite.GetSprite();
    SDL_Texture* texture = picture ? _atlases.Find(picture->image) : nullptr;
    Engine::Color color = sprite.color;
    // Without a texture the quad is plain, so the picture's own colour is multiplied in: a sprite
    // red of 0.5 and a picture red of 0.8 give 0.4.
    if (picture && texture == nullptr) color = Engine::Color(color.r * picture->color.r, color.g * picture->color.g,
                                                             color.b * picture->color.b, color.a * picture->color.a);
    const SDL_Color c = ToSdl(color);
    // A flat sprite lies in the object's x-y plane; a billboard faces the camera.
    const Vector3 right = sprite.billboard ? view.Right() : t.Right();
    const Vector3 up = sprite.billboard ? view.Up() : t.Up();
    const Vector3 hx = right * (sprite.size.x * 0.5f * scale.x);
    const Vector3 hy = up * (sprite.size.y * 0.5f * scale.y);
    // Starts at the upper left and goes round, matching the texture corners below and the
    // triangles 0-1-2 and 0-2-3 in DrawMoving.
    const SDL_FPoint corners[4] = {view.ToScreen(center - hx + hy), view.ToScreen(center + hx + hy),
                                   view.ToScreen(center + hx - hy), view.ToScreen(center - hx - hy)};
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (texture != nullptr) {
        int w = 1;
        int h = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Pixels become fractions: a picture at x 64, 32 wide, in a 256 wide texture runs from
        // 0.25 to 0.375.
        u0 = picture->rect.x / static_cast<float>(w);
        v0 = picture->rect.y / static_cast<float>(h);
        u1 = (picture->rect.x + picture->rect.width) / static_cast<float>(w);
        v1 = (picture->rect.y + picture->rect.height) / static_cast<float>(h);
    }
    return SpriteQuad{0, texture, {{corners[0], c, {u0, v0}}, {corners[1], c, {u1, v0}}, {corners[2], c, {u1, v1}},
                                   {corners[3], c, {u0, v1}}}};
}

void WorldPass::DrawParticles(const WorldView& view, const Engine::ParticleEffect& effect) {
    ShapePainter painter(view, _batch);
    const Vector3 origin = effect.GetTransform().Position();
    Engine::ParticleEffect::Particle particle;
    for (int i = 0; i < effect.burstCount; ++i) {
        if (!effect.GetParticle(i, particle)) continue;
        // Particles swell a little as they age, and fade only in the second
        // half of their life: a half-faded coin over the rug reads as dirt.
        const float radius = effect.startSize * 0.5f * (0.8f + 0.5f * particle.age);
        Engine::Color color = particle.color;
        // At ages 0.5, 0.75 and 1 the factor is 1, 0.5 and 0. Alpha comes from the effect's
        // startColor, not from the particle.
        color.a = effect.startColor.a * std::min(1.0f, 2.0f * (1.0f - particle.age));
        painter.Ball(origin + particle.offset, radius, color);
    }
}

void WorldPass::DrawCanvas(const WorldView& view, const Engine::Canvas& canvas) {
    const auto* rect = canvas.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return;
    const Engine::UiFrame root = rect->Frame();
    const Engine::SceneObject* parent = canvas.GetSceneObject().Parent();
    const float parentScale = parent != nullptr ? parent->GetTransform().LossyScale().y : 1.0f;
    UiSpace space;
    space.origin = view.ToScreen(canvas.GetTransform().Position());
    space.reference = root.origin;
    // The canvas's own scale is left out here and enters through root.scale in fontScale. With 100
    // pixels per unit, a parent scale of 2 and a root scale of 0.01, one canvas unit is 200 pixels
    // and one font unit 2.
    space.scale = view.PixelsPerUnit() * parentScale;
    space.fontScale = root.scale.y * space.scale;
    _ui.DrawCanvas(canvas, space);
}

}  // namespace Render
