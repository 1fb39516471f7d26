#pragma once

#include <string_view>

#include "engine/scene/Handle.h"
#include "gameplay/camera/ICameraSystem.h"

namespace Game::Systems::Cameras {

// Finds the gameplay camera once the gameplay scene is loaded and hands it
// to whoever needs it.
class CameraSystem final : public ICameraSystem {
public:
    static constexpr std::string_view MainCameraName = "Main Camera";

    // Takes the camera of the first root object of the active scene named
    // "Main Camera"; objects deeper in the tree are not looked at.
    void FindCameraInScene();

    Engine::Camera* MainCamera() const override { return _mainCamera.Get(); }

private:
    Engine::Handle<Engine::Camera> _mainCamera;
};

}  // namespace Game::Systems::Cameras
