#pragma once

#include <string>

namespace Engine {

class Component;
class SceneObject;

// The update list behind ComponentRuntime: the components that receive
// FixedUpdate, Update and LateUpdate (active and enabled ones, in creation
// order), the single lifecycle calls that move a component in or out of it,
// and the passes over it. Scene internals only.
class ComponentLists {
public:
    // Each call is delivered at most once per change. A throwing component is
    // logged ("Type.Call failed on Object/Path: what") and the frame goes on.
    static void Awake(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void CallOnDestroy(Component& c);

    // Takes a component that is being freed out of the lists.
    static void Forget(Component& c);
    // Erases entries that are no longer updated; nothing while a pass runs.
    static void Prune();

    static void RunFixed();
    static void RunUpdate();
    static void RunLate();
    static void Pause(bool paused);
    static void Focus(bool hasFocus);
    static void Quit();

    // Forgets every entry (tests); live components must be gone already.
    static void Reset();

private:
    // Adds the components enabled since the last pass, in creation order.
    static void Merge();
    // One pass over the list; with `withStart`, Start goes first for
    // components not yet started.
    template <class Fn>
    static void Pass(const char* what, bool withStart, Fn&& fn);
};

// "Root/Child/Object", for log lines.
std::string ObjectPath(const SceneObject& object);

}  // namespace Engine
