#pragma once

#include <memory>
#include <string>

namespace Engine {

// Shared liveness flag: handles keep it alive and read it to learn whether
// their object has been destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything the engine owns and hands out by weak handle: scene
// objects, components and loaded assets.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // False once destruction has taken effect (end of the frame for a deferred
    // Destroy); handles read empty from the same moment. A pending request is
    // visible through IsDestroyRequested() of scene objects and components.
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

    // Assets are objects that do not live in a scene (templates, atlases, ...).
    virtual bool IsAsset() const { return false; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::string _name;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace Engine
