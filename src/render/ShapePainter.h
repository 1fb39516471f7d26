#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "render/FigurePose.h"
#include "render/GeometryBatch.h"
#include "render/WorldView.h"

#include "engine/rendering/ShapeRenderer.h"

namespace Render {

// A shape's place in the world: centre and half-axis vectors (the object's
// rotation and scale applied).
struct ShapeFrame {
    Engine::Vector3 center{};
    Engine::Vector3 axisX{};
    Engine::Vector3 axisY{};
    Engine::Vector3 axisZ{};

    static ShapeFrame Of(const Engine::ShapeRenderer& shape);
    // A shape of `size` at `center`, turned by `rotation` (size already in world units).
    static ShapeFrame Make(const Engine::Vector3& center, const Engine::Quaternion& rotation, const Engine::Vector3& size);
    // Half the world-aligned box around it.
    Engine::Vector3 Extents() const;
};

// Turns shape renderers into shaded triangles: boxes show their faces toward
// the camera, spheres and capsules are ellipses in two flat bands (a lit one
// toward the light), cylinders and discs a side band under their top. The
// light comes from above, left and in front.
class ShapePainter {
public:
    ShapePainter(const WorldView& view, GeometryBatch& batch) : _view(view), _batch(batch) {}

    void Paint(const Engine::ShapeRenderer& shape, const Pose& pose);
    void Paint(Engine::ShapeKind kind, const ShapeFrame& frame, const Engine::Color& color, const Pose& pose);
    // A shaded ball of `radius` world units (particles).
    void Ball(const Engine::Vector3& center, float radius, const Engine::Color& color);

    // Colour of a face whose outward normal is `normal`.
    static Engine::Color Lit(const Engine::Color& base, const Engine::Vector3& normal);

private:
    void Box(const ShapeFrame& f, const Pose& pose, const Engine::Color& color);
    // `banded` false: one band only (a ball mostly hidden by what follows).
    void Ellipsoid(const Engine::Vector3& center, const Engine::Vector3& ax, const Engine::Vector3& ay,
                   const Engine::Vector3& az, const Engine::Color& color, bool banded = true);
    void FlatEllipse(SDL_FPoint center, SDL_FPoint u, SDL_FPoint v, SDL_Color color);
    // The larger of the round section's projected half axes, in pixels.
    float RadiusOnScreen(const ShapeFrame& f, const Pose& pose) const;
    void CylinderSide(const ShapeFrame& f, const Pose& pose, const Engine::Vector3& halfHeight,
                      const Engine::Color& color);
    void Cap(const Engine::Vector3& center, const ShapeFrame& f, const Pose& pose, const Engine::Color& color);
    void Cylinder(const ShapeFrame& f, const Pose& pose, const Engine::Color& color);
    void Capsule(const ShapeFrame& f, const Pose& pose, const Engine::Color& color);
    void Quad(const ShapeFrame& f, const Pose& pose, const Engine::Color& color);

    const WorldView& _view;
    GeometryBatch& _batch;
};

}  // namespace Render
