#pragma once

#include <cstdint>

namespace Engine {

class Component;
class SceneObject;

// Lifecycle bookkeeping behind SceneObject and Component: which components
// receive updates (active and enabled ones, in creation order), the lifecycle
// calls when objects become live, active or inactive, and deferred
// destruction. Used by the scene classes and the frame loop only.
class ComponentRuntime {
public:
    // A tree is live when its root sits in a loaded scene; templates never are.
    static bool IsLive(const SceneObject& object);

    static void OnAttached(Component& component);
    // Awake and OnEnable where due in a subtree that became live or active.
    static void Activate(SceneObject& subtree);
    // OnDisable where due in a subtree that stopped being active.
    static void Deactivate(SceneObject& subtree);
    static void OnEnabledChanged(Component& component);
    static void OnComponentDeleted(Component& component);

    static void RequestDestroy(SceneObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    // Carries out every pending destruction (the frame's Destroy phase).
    static void FlushDestroyed();

    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void DeliverPause(bool paused);
    static void DeliverFocus(bool hasFocus);
    static void DeliverQuit();

    static std::uint64_t NextCreationIndex();
    // Forgets pending work (tests); live components must be gone already.
    static void Reset();
};

}  // namespace Engine
