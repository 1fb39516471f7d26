#pragma once

namespace Engine {
class Camera;
}

namespace Game::Systems::Cameras {

class ICameraSystem {
public:
    virtual ~ICameraSystem() = default;
    // The gameplay camera; nullptr when the scene has none.
    virtual Engine::Camera* MainCamera() const = 0;
};

}  // namespace Game::Systems::Cameras
