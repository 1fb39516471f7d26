/*
 * Turns shapes into single-coloured screen polygons and ellipses. A ShapeFrame holds a shape's
 * centre and three half axes in the world; Paint chooses a routine by kind, which applies the
 * pose, projects through `_view` and adds the result to `_batch`. Round parts go through Ellipsoid
 * or FlatEllipse, and the sides of cylinders and capsules through CylinderSide. No depth is passed
 * on, so parts that overlap are added from back to front.
 */
#include "render/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "render/DrawColor.h"

namespace Render {
namespace {

using Engine::Color;
using Engine::Vector3;

// Points from a surface towards the light and has length 1, so its dot product with a unit normal
// is the cosine between them.
const Vector3 kLight = Vector3(-0.35f, 0.85f, -0.45f).Normalized();

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Segments of a round outline `radius` pixels across: its sides stay within
// about a pixel of the circle. The software renderer pays for every
// triangle, so small shapes get few.
int SegmentsFor(float radius) {
    // A radius of 16 gives 2.5 * 4 = 10 segments; 100 gives 25, held to 24. Negative radii count
    // as 0 and get 6.
    return std::clamp(static_cast<int>(std::lround(2.5f * std::sqrt(std::max(radius, 0.0f)))), 6, 24);
}

// Below this radius in pixels a ball is one band: its light would not show.
constexpr float kBandedRadius = 6.0f;

// The outline of an ellipsoid under an orthographic view is an ellipse; its
// half axes come from the projected half-axis vectors.
void OutlineAxes(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint& u, SDL_FPoint& v) {
    // These sums form a symmetric 2 by 2 matrix. Its eigenvectors are the directions of the
    // ellipse's axes and the roots of its eigenvalues their half lengths. For a = (3, 0), b = (0,
    // 2) and c = 0 the eigenvalues are 9 and 4, so u = (3, 0) and v = (0, 2).
    const float sxx = a.x * a.x + b.x * b.x + c.x * c.x;
    const float sxy = a.x * a.y + b.x * b.y + c.x * c.y;
    const float syy = a.y * a.y + b.y * b.y + c.y * c.y;
    const float mean = 0.5f * (sxx + syy);
    const float spread = std::sqrt(0.25f * (sxx - syy) * (sxx - syy) + sxy * sxy);
    const float big = mean + spread;
    // Rounding can push a flat outline's smaller value just below zero, where the square root
    // would give NaN.
    const float small = std::max(0.0f, mean - spread);
    float ex = 1.0f;
    float ey = 0.0f;
    // Without a mixed term the axes already lie along x and y, and the general formula could give
    // a zero vector, so the longer one is picked directly. The length divided by below is thus not
    // zero.
    if (std::fabs(sxy) > 1e-6f) {
        ex = sxy;
        ey = big - sxx;
    } else if (syy > sxx) {
        ex = 0.0f;
        ey = 1.0f;
    }
    const float length = std::sqrt(ex * ex + ey * ey);
    ex /= length;
    ey /= length;
    const float ru = std::sqrt(big);
    const float rv = std::sqrt(small);
    u = SDL_FPoint{ex * ru, ey * ru};
    v = SDL_FPoint{-ey * rv, ex * rv};
}

}  // namespace

ShapeFrame ShapeFrame::Of(const Engine::ShapeRenderer& shape) {
    const Engine::Transform& t = shape.GetTransform();
    return Make(t.TransformPoint(shape.offset), t.Rotation(), shape.WorldSize());
}

// The axes carry half the size, so centre plus or minus an axis lands on a face: a height of 4
// gives an axisY of length 2.
ShapeFrame ShapeFrame::Make(const Vector3& center, const Engine::Quaternion& rotation, const Vector3& size) {
    const Vector3 half = size * 0.5f;
    ShapeFrame f;
    f.center = center;
    f.axisX = rotation * Vector3(half.x, 0.0f, 0.0f);
    f.axisY = rotation * Vector3(0.0f, half.y, 0.0f);
    f.axisZ = rotation * Vector3(0.0f, 0.0f, half.z);
    return f;
}

// Half the size of the upright world box around the shape, since a corner reaches farthest where
// all three axes add up. A 2 by 2 square turned by 45 degrees reaches 0.707 + 0.707 = 1.414 each
// way.
Vector3 ShapeFrame::Extents() const { return Abs(axisX) + Abs(axisY) + Abs(axisZ); }

Color ShapePainter::Lit(const Color& base, const Vector3& normal) {
    // The normal may have any length but zero; callers pass half axes or sums of them. Brightness
    // runs from 0.58, facing away from the light, to 1.08, facing it.
    const float diffuse = std::max(0.0f, Vector3::Dot(normal.Normalized(), kLight));
    return Shade(base, 0.58f + 0.5f * diffuse);
}

void ShapePainter::Paint(const Engine::ShapeRenderer& shape, const Pose& pose) {
    Paint(shape.shape, ShapeFrame::Of(shape), shape.color, pose);
}

void ShapePainter::Paint(Engine::ShapeKind kind, const ShapeFrame& f, const Color& color, const Pose& pose) {
    if (color.a <= 0.0f) return;
    switch (kind) {
        case Engine::ShapeKind::Box:
            Box(f, pose, color);
            break;
        case Engine::ShapeKind::Sphere:
            // Apply works on points, while the half axes are directions and take the pose's
            // factors themselves.
            Ellipsoid(pose.Apply(f.center), f.axisX * pose.widen, f.axisY * pose.stretch, f.axisZ * pose.widen, color);
            break;
        case Engine::ShapeKind::Cylinder:
        case Engine::ShapeKind::Disc:
            Cylinder(f, pose, color);
            break;
        case Engine::ShapeKind::Capsule:
            Capsule(f, pose, color);
            break;
        case Engine::ShapeKind::Quad:
            Quad(f, pose, color);
            break;
    }
}

void ShapePainter::Box(const ShapeFrame& f, const Pose& pose, const Color& color) {
    const Vector3* axes[3] = {&f.axisX, &f.axisY, &f.axisZ};
    for (int a = 0; a < 3; ++a) {
        const Vector3& n = *axes[a];
        // The other two axes, taken in a cycle, span the face: for Y they are Z and X.
        const Vector3& b = *axes[(a + 1) % 3];
        const Vector3& c = *axes[(a + 2) % 3];
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 normal = n * sign;
            // Forward points away from the viewer. The faces left over on a convex box do not
            // cover each other, so they need no sorting.
            if (Vector3::Dot(normal, _view.Forward()) >= 0.0f) continue;  // faces away
            const Vector3 mid = f.center + normal;
            const SDL_Color lit = ToSdl(Lit(color, normal));
            _batch.Quad(_view.ToScreen(pose.Apply(mid - b - c)), _view.ToScreen(pose.Apply(mid + b - c)),
                        _view.ToScreen(pose.Apply(mid + b + c)), _view.ToScreen(pose.Apply(mid - b + c)), lit);
        }
    }
}

void ShapePainter::Ellipsoid(const Vector3& center, const Vector3& ax, const Vector3& ay, const Vector3& az,
                             const Color& color, bool banded) {
    SDL_FPoint u{};
    SDL_FPoint v{};
    OutlineAxes(_view.Project(ax), _view.Project(ay), _view.Project(az), u, v);
    const SDL_FPoint c = _view.ToScreen(center);
    // u is the longer half axis, so this is the outline's largest radius in pixels.
    const float radius = std::sqrt(u.x * u.x + u.y * u.y);
    // Flat bands, not a gradient: the software renderer fills single-coloured
    // triangles several times faster. See-through balls (puffs, coins) stay
    // one band, so they do not darken where bands overlap.
    if (color.a < 1.0f) {
        FlatEllipse(c, u, v, ToSdl(Shade(color, 0.95f)));
        return;
    }
    if (radius < kBandedRadius) {
        FlatEllipse(c, u, v, ToSdl(Shade(color, 0.9f)));
        return;
    }
    const SDL_Color rim = ToSdl(Shade(color, 0.8f));
    _batch.Ellipse(c, u, v, rim, rim, SegmentsFor(radius));
    if (!banded) return;
    // The lit band sits toward the light.
    SDL_FPoint middle = c;
    const SDL_FPoint toward = _view.Project(kLight);
    const float reach = std::sqrt(toward.x * toward.x + toward.y * toward.y);
    // When the view runs along the light, its projection has no usable direction and the band
    // stays centred. Otherwise a round ball of radius 20 has its band moved by 4.4 with radius
    // 12.4, which stays inside the rim.
    if (reach > 1e-3f) {
        middle.x += toward.x / reach * radius * 0.22f;
        middle.y += toward.y / reach * radius * 0.22f;
    }
    constexpr float kLitShare = 0.62f;
    const SDL_Color lit = ToSdl(Shade(color, 1.05f));
    _batch.Ellipse(middle, SDL_FPoint{u.x * kLitShare, u.y * kLitShare}, SDL_FPoint{v.x * kLitShare, v.y * kLitShare},
                   lit, lit, SegmentsFor(radius * kLitShare));
}

void ShapePainter::FlatEllipse(SDL_FPoint center, SDL_FPoint u, SDL_FPoint v, SDL_Color color) {
    // See-through and upright (shadows on the floor, puffs): rows of
    // rectangles; otherwise a fan of triangles.
    constexpr float kTilt = 0.01f;
    if (color.a < 255 && std::fabs(u.y) <= kTilt && std::fabs(v.x) <= kTilt) {
        _batch.RowEllipse(center, std::fabs(u.x), std::fabs(v.y), color);
    } else if (color.a < 255 && std::fabs(u.x) <= kTilt && std::fabs(v.y) <= kTilt) {
        // Here u stands upright and v lies flat, so the half width comes from v and the half
        // height from u.
        _batch.RowEllipse(center, std::fabs(v.x), std::fabs(u.y), color);
    } else {
        // The longer of the two, as Cap passes axes that are not sorted by length.
        const float radius = std::sqrt(std::max(u.x * u.x + u.y * u.y, v.x * v.x + v.y * v.y));
        _batch.Ellipse(center, u, v, color, color, SegmentsFor(radius));
    }
}

// Half axes along the view's right and up directions project to a circle from any angle; the zero
// third axis adds nothing to the outline.
void ShapePainter::Ball(const Vector3& center, float radius, const Color& color) {
    const Vector3 r = _view.Right() * radius;
    const Vector3 up = _view.Up() * radius;
    Ellipsoid(center, r, up, Vector3::Zero(), color);
}

float ShapePainter::RadiusOnScreen(const ShapeFrame& f, const Pose& pose) const {
    const SDL_FPoint x = _view.Project(f.axisX * pose.widen);
    const SDL_FPoint z = _view.Project(f.axisZ * pose.widen);
    return std::sqrt(std::max(x.x * x.x + x.y * x.y, z.x * z.x + z.y * z.y));
}

// `halfHeight` is passed apart from the frame because a capsule's middle is shorter than the whole
// shape.
void ShapePainter::CylinderSide(const ShapeFrame& f, const Pose& pose, const Vector3& halfHeight, const Color& color) {
    const Vector3 top = f.center + halfHeight;
    const Vector3 bottom = f.center - halfHeight;
    const int segments = SegmentsFor(RadiusOnScreen(f, pose));
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 r0 = f.axisX * std::cos(a0) + f.axisZ * std::sin(a0);
        const Vector3 r1 = f.axisX * std::cos(a1) + f.axisZ * std::sin(a1);
        // The sum points midway between the two edges. Its length does not matter, as only its
        // sign against the view is tested and Lit normalizes it.
        const Vector3 normal = (r0 + r1);
        if (Vector3::Dot(normal, _view.Forward()) >= 0.0f) continue;
        _batch.Quad(_view.ToScreen(pose.Apply(bottom + r0)), _view.ToScreen(pose.Apply(bottom + r1)),
                    _view.ToScreen(pose.Apply(top + r1)), _view.ToScreen(pose.Apply(top + r0)),
                    ToSdl(Lit(color, normal)));
    }
}

void ShapePainter::Cap(const Vector3& center, const ShapeFrame& f, const Pose& pose, const Color& color) {
    const SDL_FPoint c = _view.ToScreen(pose.Apply(center));
    const SDL_FPoint u = _view.Project(f.axisX * pose.widen);
    const SDL_FPoint v = _view.Project(f.axisZ * pose.widen);
    FlatEllipse(c, u, v, ToSdl(Lit(color, f.axisY)));
}

void ShapePainter::Cylinder(const ShapeFrame& f, const Pose& pose, const Color& color) {
    // A side less than a pixel high (a disc lying on the floor) is not drawn.
    const SDL_FPoint side = _view.Project(f.axisY * pose.stretch);
    // axisY is half the height, so 0.25 is the square of half a pixel.
    if (side.x * side.x + side.y * side.y >= 0.25f) CylinderSide(f, pose, f.axisY, color);
    // Only one end can face the viewer. It is added after the side, so its rim covers the side's
    // edge.
    const bool topVisible = Vector3::Dot(f.axisY, _view.Forward()) < 0.0f;
    Cap(topVisible ? f.center + f.axisY : f.center - f.axisY, f, pose, color);
}

void ShapePainter::Capsule(const ShapeFrame& f, const Pose& pose, const Color& color) {
    // The ends are half balls as wide as the capsule; the middle is a cylinder.
    const float radius = f.axisX.Magnitude();
    const float halfHeight = f.axisY.Magnitude();
    // The ends count towards the height: radius 0.5 and half height 1.5 put the ball centres 1
    // from the middle, so the tips reach 1.5. A capsule shorter than it is wide has a body of 0
    // and both balls sit at the centre.
    const float body = std::max(0.0f, halfHeight - radius);
    // A capsule without height has no axis to divide out, so world up stands in.
    const Vector3 axis = halfHeight > 1e-6f ? f.axisY / halfHeight : Vector3::Up();
    const Vector3 ry = axis * radius * pose.stretch;
    const Vector3 rx = f.axisX * pose.widen;
    const Vector3 rz = f.axisZ.Normalized() * radius * pose.widen;
    // The first end is mostly covered by the middle and the other end.
    Ellipsoid(pose.Apply(f.center - axis * body), rx, ry, rz, color, false);
    ShapeFrame middle = f;
    // The depth is set to the same radius as the balls, so the middle joins them even when the
    // shape's own depth differs.
    middle.axisZ = f.axisZ.Normalized() * radius;
    CylinderSide(middle, pose, axis * body, color);
    Ellipsoid(pose.Apply(f.center + axis * body), rx, ry, rz, color);
}

void ShapePainter::Quad(const ShapeFrame& f, const Pose& pose, const Color& color) {
    const Vector3 normal = Vector3::Cross(f.axisX, f.axisY);
    const bool front = Vector3::Dot(normal, _view.Forward()) < 0.0f;
    // A quad is drawn from both sides; the normal is turned to the viewer so the side being seen
    // is the one lit.
    const SDL_Color lit = ToSdl(Lit(color, front ? normal : -normal));
    _batch.Quad(_view.ToScreen(pose.Apply(f.center - f.axisX - f.axisY)),
                _view.ToScreen(pose.Apply(f.center + f.axisX - f.axisY)),
                _view.ToScreen(pose.Apply(f.center + f.axisX + f.axisY)),
                _view.ToScreen(pose.Apply(f.center - f.axisX + f.axisY)), lit);
}

}  // namespace Render
