/*
 * Converts points between world space and screen pixels, and registers the camera's fields for
 * loading. Both conversions go through the camera's local space and size the view with
 * HalfHeightAt, so one undoes the other only while the settings, transform and screen size stay
 * the same.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace Engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Keeps a perspective projection finite for points at the eye.
constexpr float kMinDepth = 1e-6f;

}  // namespace

float Camera::Aspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

// Perspective height grows with depth: a 60 degree view at depth 10 gives tan(30 degrees) * 10,
// about 5.77. Depths closer to zero than kMinDepth are replaced by it, so that WorldToScreenPoint
// does not divide by a zero that came from the depth.
float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    const float d = std::fabs(depth) < kMinDepth ? kMinDepth : depth;
    return std::tan(fieldOfView * 0.5f * kDegToRad) * d;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    const float halfHeight = HalfHeightAt(local.z);
    const float halfWidth = halfHeight * Aspect();
    // Maps -halfWidth..halfWidth to 0..Width: with a half width of 8 on a 1600 pixel wide screen,
    // local x 4 lands at 1200.
    const float x = (local.x / halfWidth + 1.0f) * 0.5f * static_cast<float>(Screen::Width());
    const float y = (local.y / halfHeight + 1.0f) * 0.5f * static_cast<float>(Screen::Height());
    return {x, y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform& t = GetTransform();
    const float halfHeight = HalfHeightAt(screen.z);
    const float halfWidth = halfHeight * Aspect();
    const Vector3 local{(screen.x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f) * halfWidth,
                        (screen.y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f) * halfHeight, screen.z};
    return t.Position() + t.Rotation() * local;
}

void RegisterCameraComponents() {
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, const FieldReader& f) {
        f.Read("orthographic", c.orthographic);
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("fieldOfView", c.fieldOfView);
        f.Read("nearClipPlane", c.nearClipPlane);
        f.Read("farClipPlane", c.farClipPlane);
        f.Read("backgroundColor", c.backgroundColor);
        // Checked after the reads, because `orthographic` decides which of the two sizes matters.
        if (c.orthographic && c.orthographicSize <= 0.0f) f.Report("orthographicSize", "must be above 0");
        if (!c.orthographic && (c.fieldOfView <= 0.0f || c.fieldOfView >= 180.0f)) {
            f.Report("fieldOfView", "must be between 0 and 180 degrees");
        }
    });
}

}  // namespace Engine
