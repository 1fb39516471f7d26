/*
 * Refreshes the cached camera pose and pixel scale for one frame. The projection helpers of the
 * class read only these cached values, so a frame has to begin here.
 */
#include "render/WorldView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Render {

bool WorldView::Begin(int pixelWidth, int pixelHeight) {
    if (!_camera || !_camera->GetSceneObject().ActiveInHierarchy()) {
        _camera.Reset();
        Engine::SceneObject* root = Engine::SceneManager::ActiveScene().FindRoot(CameraObjectName);
        if (root == nullptr || !root->ActiveInHierarchy()) return false;
        _camera = Engine::Handle<Engine::Camera>(root->GetComponent<Engine::Camera>());
        if (!_camera) return false;
    }
    const Engine::Transform& t = _camera->GetTransform();
    _position = t.Position();
    _right = t.Right();
    _up = t.Up();
    _forward = t.Forward();
    const float halfHeight = _camera->HalfHeightAt(1.0f);
    // Half the window's pixels span the camera's half height: a 1080 pixel window over a half
    // height of 5 gives 540 / 5 = 108 pixels per unit.
    _pixelsPerUnit = halfHeight > 0.0f ? static_cast<float>(pixelHeight) * 0.5f / halfHeight : 1.0f;
    _centerX = static_cast<float>(pixelWidth) * 0.5f;
    _centerY = static_cast<float>(pixelHeight) * 0.5f;
    return true;
}

}  // namespace Render
