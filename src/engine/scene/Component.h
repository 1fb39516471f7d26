#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. Lifecycle (see docs/engine.md):
// Awake once, when it first sits on an active object in a loaded scene (at
// once when added to one); OnEnable each time it becomes active and enabled;
// Start before its first FixedUpdate / Update / LateUpdate, which then run
// while it is active and enabled; OnDisable when it stops being so;
// OnDestroy once when destruction takes effect at the end of the frame.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    // Name of the scene object it sits on.
    const std::string& ObjectName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _enabledCalled; }
    bool IsDestroyRequested() const { return _destroyed; }

    template <class T>
    T* GetComponent() const;

    // Registry type name when built from data, else the demangled class name.
    std::string TypeName() const;

    // Order in which components were created; updates run in this order.
    std::uint64_t CreationIndex() const { return _creationIndex; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class ComponentRuntime;
    friend class ComponentLists;
    friend class TreeBuild;

    SceneObject* _sceneObject = nullptr;
    std::uint64_t _creationIndex = 0;
    std::string _registryTypeName;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable delivered and OnDisable not yet
    bool _destroyed = false;      // destruction requested or done
    bool _destroyCalled = false;  // OnDestroy delivered
    bool _inList = false;         // held by the runtime's update list
    std::uint64_t _enabledInPass = 0;  // pass during which OnEnable ran; skipped by that pass
};

}  // namespace Engine

#include "engine/scene/SceneObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}

}  // namespace Engine
