#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

// A view into the world. It looks along its transform's forward (+z) with its
// transform's up as screen up. Screen points are in pixels of Engine::Screen,
// (0, 0) at the bottom-left corner; their z is the distance in front of the
// camera along its forward axis. The game finds its camera by object name.
class Camera : public Component {
public:
    bool orthographic = true;
    // Half the visible height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Vertical view angle in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // Screen width over height.
    static float Aspect();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The inverse: `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    // Half the visible height in world units at `depth` in front of the camera.
    float HalfHeightAt(float depth) const;
};

// Adds "Camera" to the component registry.
void RegisterCameraComponents();

}  // namespace Engine
