#include "engine/scene/ComponentRuntime.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct RuntimeState {
    std::vector<Component*> listed;   // updated components, by creation index; nulls are deleted ones
    std::vector<Component*> pending;  // enabled since the last pass, merged before the next
    bool needsCompact = false;
    int iterating = 0;
    std::uint64_t pass = 1;  // serial of the pass running (or last run)
    std::uint64_t nextIndex = 1;
    std::vector<Handle<SceneObject>> destroyObjects;
    std::vector<Handle<SceneObject>> destroyObjectsWork;
    std::vector<Handle<Component>> destroyComponents;
    std::vector<Handle<Component>> destroyComponentsWork;
    // Reused lists for subtree walks; one per nesting level, since lifecycle
    // callbacks may activate or destroy other objects while a walk runs.
    std::vector<std::unique_ptr<std::vector<Handle<Component>>>> scratch;
    std::size_t scratchDepth = 0;
};

// Never freed: scene objects may still be deleted during static destruction.
RuntimeState& State() {
    static auto* state = new RuntimeState();
    return *state;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Lifecycle calls go through here so one failing component cannot stop the frame.
template <class Fn>
void Guarded(Component& c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("{0}.{1} failed on {2}: {3}", c.TypeName(), what, PathOf(c.GetSceneObject()), e.what()));
    }
}

// A cleared list from the scratch stack, so toggling objects in a steady
// frame (pools, effects) does not allocate.
class ScratchList {
public:
    ScratchList() {
        RuntimeState& s = State();
        if (s.scratchDepth == s.scratch.size()) {
            s.scratch.push_back(std::make_unique<std::vector<Handle<Component>>>());
        }
        _list = s.scratch[s.scratchDepth++].get();
    }
    ~ScratchList() {
        _list->clear();
        --State().scratchDepth;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<Handle<Component>>& operator*() { return *_list; }

private:
    std::vector<Handle<Component>>* _list;
};

}  // namespace

bool ComponentRuntime::IsLive(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->_parent != nullptr) root = root->_parent;
    return root->_scene != nullptr && root->_scene->IsLoaded();
}

std::uint64_t ComponentRuntime::NextCreationIndex() { return State().nextIndex++; }

namespace {

void CollectComponents(SceneObject& object, std::vector<Handle<Component>>& out, bool activeOnly) {
    if (activeOnly && !object.ActiveSelf()) return;
    for (const auto& c : object.Components()) out.emplace_back(c.get());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), out, activeOnly);
}

}  // namespace

class ComponentLists {
public:
    static void Merge() {
        RuntimeState& s = State();
        if (s.iterating > 0) return;
        Prune();
        if (s.pending.empty()) return;
        for (Component* c : s.pending) {
            if (c == nullptr) continue;
            if (!c->_enabledCalled) {
                c->_inList = false;
                continue;
            }
            if (s.listed.empty() || s.listed.back()->_creationIndex < c->_creationIndex) {
                s.listed.push_back(c);
            } else {
                auto at = std::lower_bound(s.listed.begin(), s.listed.end(), c, [](Component* a, Component* b) {
                    return a->_creationIndex < b->_creationIndex;
                });
                s.listed.insert(at, c);
            }
        }
        s.pending.clear();
    }

    // Erases entries that are no longer updated and clears their flag.
    static void Prune() {
        RuntimeState& s = State();
        if (s.iterating > 0 || !s.needsCompact) return;
        std::erase_if(s.listed, [](Component* c) {
            if (c == nullptr) return true;
            if (c->_enabledCalled) return false;
            c->_inList = false;
            return true;
        });
        s.needsCompact = false;
    }

    static void Enable(Component& c) {
        if (!c._awoken || !c._enabled || c._enabledCalled || c._destroyed) return;
        SceneObject& o = *c._sceneObject;
        if (!ComponentRuntime::IsLive(o) || !o.ActiveInHierarchy()) return;
        c._enabledCalled = true;
        c._enabledInPass = State().iterating > 0 ? State().pass : 0;
        if (!c._inList) {
            c._inList = true;
            State().pending.push_back(&c);
        }
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }

    static void Disable(Component& c) {
        if (!c._enabledCalled) return;
        c._enabledCalled = false;
        State().needsCompact = true;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }

    static void Awake(Component& c) {
        if (c._awoken || c._destroyed) return;
        c._awoken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }

    static void CallOnDestroy(Component& c) {
        if (!c._awoken || c._destroyCalled) return;
        c._destroyCalled = true;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }

    static void MarkRequested(SceneObject& o) {
        o._destroyRequested = true;
        for (const auto& c : o._components) c->_destroyed = true;
        for (const auto& child : o._children) MarkRequested(*child);
    }

    static void MarkDead(SceneObject& o) {
        o.MarkDead();
        for (const auto& c : o._components) c->MarkDead();
        for (const auto& child : o._children) MarkDead(*child);
    }

    static void MarkDead(Component& c) { c.MarkDead(); }

    static std::unique_ptr<SceneObject> Detach(SceneObject& o) {
        auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
            if (it == list.end()) return std::unique_ptr<SceneObject>();
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        };
        if (o._parent != nullptr) {
            auto owned = take(o._parent->_children);
            o._parent = nullptr;
            return owned;
        }
        if (o._scene != nullptr) return o._scene->ReleaseRoot(o);
        return nullptr;
    }

    static std::unique_ptr<Component> Detach(Component& c) {
        auto& list = c._sceneObject->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it == list.end()) return nullptr;
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        return owned;
    }

    // Runs one update-like pass; Start goes first for components not yet started.
    template <class Fn>
    static void Pass(const char* what, Fn&& fn) {
        RuntimeState& s = State();
        Merge();
        ++s.iterating;
        const std::uint64_t pass = ++s.pass;
        const std::size_t n = s.listed.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = s.listed[i];
            if (c == nullptr || !c->_enabledCalled || c->_destroyed || c->_enabledInPass == pass) continue;
            if (!c->_started) {
                c->_started = true;
                Guarded(*c, "Start", [&] { c->Start(); });
                if (s.listed[i] != c || !c->_enabledCalled || c->_destroyed) continue;
            }
            Guarded(*c, what, [&] { fn(*c); });
        }
        --s.iterating;
    }

    template <class Fn>
    static void Broadcast(const char* what, Fn&& fn) {
        RuntimeState& s = State();
        Merge();
        ++s.iterating;
        const std::uint64_t pass = ++s.pass;
        const std::size_t n = s.listed.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = s.listed[i];
            if (c == nullptr || !c->_enabledCalled || c->_destroyed || c->_enabledInPass == pass) continue;
            Guarded(*c, what, [&] { fn(*c); });
        }
        --s.iterating;
    }

    static void RunFixed() { Pass("FixedUpdate", [](Component& c) { c.FixedUpdate(); }); }
    static void RunUpdate() { Pass("Update", [](Component& c) { c.Update(); }); }
    static void RunLate() { Pass("LateUpdate", [](Component& c) { c.LateUpdate(); }); }
    static void Pause(bool p) { Broadcast("OnApplicationPause", [p](Component& c) { c.OnApplicationPause(p); }); }
    static void Focus(bool f) { Broadcast("OnApplicationFocus", [f](Component& c) { c.OnApplicationFocus(f); }); }
    static void Quit() { Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); }); }
};

void ComponentRuntime::OnAttached(Component& component) {
    SceneObject& o = *component._sceneObject;
    if (o._destroyRequested) {
        component._destroyed = true;
        return;
    }
    if (!IsLive(o) || !o.ActiveInHierarchy()) return;
    Handle<Component> alive(&component);
    ComponentLists::Awake(component);
    if (alive) ComponentLists::Enable(component);
}

void ComponentRuntime::Activate(SceneObject& subtree) {
    if (!IsLive(subtree) || !subtree.ActiveInHierarchy()) return;
    ScratchList scratch;
    auto& found = *scratch;
    CollectComponents(subtree, found, true);
    // Awake for the whole subtree first, so OnEnable sees every sibling awake.
    for (const auto& h : found) {
        Component* c = h.Get();
        if (c != nullptr && IsLive(*c->_sceneObject) && c->_sceneObject->ActiveInHierarchy()) {
            ComponentLists::Awake(*c);
        }
    }
    for (const auto& h : found) {
        if (Component* c = h.Get()) ComponentLists::Enable(*c);
    }
}

void ComponentRuntime::Deactivate(SceneObject& subtree) {
    ScratchList scratch;
    auto& found = *scratch;
    CollectComponents(subtree, found, false);
    for (const auto& h : found) {
        Component* c = h.Get();
        if (c == nullptr || !c->_enabledCalled) continue;
        if (IsLive(*c->_sceneObject) && c->_sceneObject->ActiveInHierarchy()) continue;
        ComponentLists::Disable(*c);
    }
}

void ComponentRuntime::OnEnabledChanged(Component& component) {
    if (component._enabled) {
        ComponentLists::Enable(component);
    } else {
        ComponentLists::Disable(component);
    }
}

void ComponentRuntime::OnComponentDeleted(Component& component) {
    if (!component._inList) return;
    RuntimeState& s = State();
    for (auto* list : {&s.listed, &s.pending}) {
        auto it = std::find(list->begin(), list->end(), &component);
        if (it != list->end()) *it = nullptr;
    }
    component._inList = false;
    s.needsCompact = true;
}

void ComponentRuntime::RequestDestroy(SceneObject& object) {
    if (object._destroyRequested) return;
    ComponentLists::MarkRequested(object);
    State().destroyObjects.push_back(object.GetHandle());
}

void ComponentRuntime::RequestDestroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    State().destroyComponents.emplace_back(&component);
}

void ComponentRuntime::DestroyNow(SceneObject& object) {
    Handle<SceneObject> self = object.GetHandle();
    ScratchList scratch;
    auto& found = *scratch;
    CollectComponents(object, found, false);
    ComponentLists::MarkRequested(object);
    for (const auto& h : found) {
        if (Component* c = h.Get()) ComponentLists::Disable(*c);
    }
    for (const auto& h : found) {
        if (Component* c = h.Get()) ComponentLists::CallOnDestroy(*c);
    }
    if (!self) return;  // a callback already tore it down
    ComponentLists::MarkDead(object);
    std::unique_ptr<SceneObject> owned = ComponentLists::Detach(object);
    if (!owned) {
        Debug::LogError(fmt::format("{0} is outside any scene; its owner frees it", PathOf(object)));
        return;
    }
    ComponentLists::Prune();
    owned.reset();
}

void ComponentRuntime::DestroyNow(Component& component) {
    Handle<Component> self(&component);
    component._destroyed = true;
    ComponentLists::Disable(component);
    if (self) ComponentLists::CallOnDestroy(component);
    if (!self) return;
    ComponentLists::MarkDead(component);
    std::unique_ptr<Component> owned = ComponentLists::Detach(component);
    ComponentLists::Prune();
    owned.reset();
}

void ComponentRuntime::FlushDestroyed() {
    RuntimeState& s = State();
    // OnDestroy may request more destruction; it is carried out in this phase too.
    for (int round = 0; round < 64 && (!s.destroyObjects.empty() || !s.destroyComponents.empty()); ++round) {
        std::swap(s.destroyComponents, s.destroyComponentsWork);
        for (const auto& h : s.destroyComponentsWork) {
            if (Component* c = h.Get()) DestroyNow(*c);
        }
        s.destroyComponentsWork.clear();
        std::swap(s.destroyObjects, s.destroyObjectsWork);
        for (const auto& h : s.destroyObjectsWork) {
            if (SceneObject* o = h.Get()) DestroyNow(*o);
        }
        s.destroyObjectsWork.clear();
    }
}

void ComponentRuntime::RunFixedUpdate() { ComponentLists::RunFixed(); }
void ComponentRuntime::RunUpdate() { ComponentLists::RunUpdate(); }
void ComponentRuntime::RunLateUpdate() { ComponentLists::RunLate(); }
void ComponentRuntime::DeliverPause(bool paused) { ComponentLists::Pause(paused); }
void ComponentRuntime::DeliverFocus(bool hasFocus) { ComponentLists::Focus(hasFocus); }
void ComponentRuntime::DeliverQuit() { ComponentLists::Quit(); }

void ComponentRuntime::Reset() {
    RuntimeState& s = State();
    for (auto* list : {&s.listed, &s.pending}) {
        for (Component* c : *list) {
            if (c != nullptr) c->_inList = false;
        }
        list->clear();
    }
    s.needsCompact = false;
    s.iterating = 0;
    s.destroyObjects.clear();
    s.destroyComponents.clear();
}

}  // namespace Engine
