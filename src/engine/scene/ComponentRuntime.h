#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Component;
class SceneObject;

// Lifecycle bookkeeping behind SceneObject and Component: the lifecycle calls
// when objects become live, active or inactive, and deferred destruction. The
// update list itself is ComponentLists. Used by the scene classes and the
// frame loop only.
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

private:
    // Flags a tree as requested for destruction (no more updates).
    static void MarkRequested(SceneObject& object);
    // Handles to the tree read empty from here on.
    static void MarkDead(SceneObject& object);
    // Takes the object from its parent or scene, or the component from its object.
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static std::unique_ptr<Component> Detach(Component& component);
};

}  // namespace Engine
