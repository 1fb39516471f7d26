/*
 * Searches the root objects of the active scene by name and keeps a handle to the camera found
 * there, which requires the scene to be loaded first.
 */
#include "gameplay/camera/CameraSystem.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tools/log/Log.h"

namespace Game::Systems::Cameras {

void CameraSystem::FindCameraInScene() {
    for (Engine::SceneObject* root : Engine::SceneManager::ActiveScene().GetRootObjects()) {
        if (root->Name() != MainCameraName) continue;
        _mainCamera = Engine::Handle<Engine::Camera>(root->GetComponent<Engine::Camera>());
        // The first object with the name ends the search, even if it carries no camera.
        break;
    }
    if (!_mainCamera) Velto::Tools::Log::Log::Error(this, "Can't find main camera");
}

}  // namespace Game::Systems::Cameras
