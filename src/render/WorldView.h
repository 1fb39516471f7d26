#pragma once

#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace Render {

// The main camera's orthographic projection for one frame: world points to
// window pixels (origin top-left, y down) and their depth along the view.
class WorldView {
public:
    // Finds the camera object "Main Camera" in the loaded scenes; false when
    // there is none (nothing of the world is drawn then).
    bool Begin(int pixelWidth, int pixelHeight);
    const Engine::Camera* Camera() const { return _camera.Get(); }

    SDL_FPoint ToScreen(const Engine::Vector3& world) const {
        const Engine::Vector3 d = world - _position;
        return SDL_FPoint{_centerX + Engine::Vector3::Dot(d, _right) * _pixelsPerUnit,
                          _centerY - Engine::Vector3::Dot(d, _up) * _pixelsPerUnit};
    }
    // Distance in front of the camera: larger is farther.
    float Depth(const Engine::Vector3& world) const { return Engine::Vector3::Dot(world - _position, _forward); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const Engine::Vector3& Forward() const { return _forward; }
    const Engine::Vector3& Right() const { return _right; }
    const Engine::Vector3& Up() const { return _up; }
    // A world direction as a window-pixel vector.
    SDL_FPoint Project(const Engine::Vector3& direction) const {
        return SDL_FPoint{Engine::Vector3::Dot(direction, _right) * _pixelsPerUnit,
                          -Engine::Vector3::Dot(direction, _up) * _pixelsPerUnit};
    }

    static constexpr const char* CameraObjectName = "Main Camera";

private:
    Engine::Handle<Engine::Camera> _camera;
    Engine::Vector3 _position{};
    Engine::Vector3 _right{1, 0, 0};
    Engine::Vector3 _up{0, 1, 0};
    Engine::Vector3 _forward{0, 0, 1};
    float _pixelsPerUnit = 1.0f;
    float _centerX = 0.0f;
    float _centerY = 0.0f;
};

}  // namespace Render
