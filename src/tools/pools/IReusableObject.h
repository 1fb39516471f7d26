#pragma once

namespace Engine {
class SceneObject;
}

namespace Velto::Tools::Pool {

// A component that resets itself before its scene object goes back to a pool.
class IReusableObject {
public:
    virtual ~IReusableObject() = default;
    // The scene object that is pooled (the one the component sits on).
    virtual Engine::SceneObject& GetReusableObject() = 0;
    virtual void ReleaseForReuse() = 0;
};

}  // namespace Velto::Tools::Pool
