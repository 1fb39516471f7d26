/*
 * Decides when components wake, switch on and off and get destroyed, and leaves the delivery of
 * the calls to ComponentLists. Attaching or activating wakes components and then enables them,
 * provided their root belongs to a loaded scene and the object is active. Destruction has two
 * stages: RequestDestroy marks and queues, and FlushDestroyed later carries it out through
 * DestroyNow. Callbacks can delete or alter objects along the way, so the walks hold handles and
 * test them again before use.
 */
#include "engine/scene/ComponentRuntime.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentLists.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct RuntimeState {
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

// A cleared list from the scratch stack, so toggling objects in a steady
// frame (pools, effects) does not allocate.
class ScratchList {
public:
    ScratchList() {
        RuntimeState& s = State();
        if (s.scratchDepth == s.scratch.size()) {
            s.scratch.push_back(std::make_unique<std::vector<Handle<Component>>>());
        }
        // A nested walk takes the next level: the outer one uses list 0, a walk started from its
        // callback list 1. The lists sit behind unique_ptr, so this pointer stays good when
        // scratch grows.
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

void CollectComponents(SceneObject& object, std::vector<Handle<Component>>& out, bool activeOnly) {
    // Tests this object's own flag and skips the whole branch below it; the state of the ancestors
    // is for the caller to check.
    if (activeOnly && !object.ActiveSelf()) return;
    for (const auto& c : object.Components()) out.emplace_back(c.get());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), out, activeOnly);
}

}  // namespace

bool ComponentRuntime::IsLive(const SceneObject& object) {
    // Only the root's _scene is consulted, so a child is judged by the top of its hierarchy.
    const SceneObject* root = &object;
    while (root->_parent != nullptr) root = root->_parent;
    return root->_scene != nullptr && root->_scene->IsLoaded();
}

std::uint64_t ComponentRuntime::NextCreationIndex() { return State().nextIndex++; }

void ComponentRuntime::OnAttached(Component& component) {
    SceneObject& o = *component._sceneObject;
    if (o._destroyRequested) {
        // Marked this way, a component added to an object awaiting destruction never wakes.
        component._destroyed = true;
        return;
    }
    if (!IsLive(o) || !o.ActiveInHierarchy()) return;
    // Awake may delete the component, so the handle decides whether it can still be enabled.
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
        // An earlier Awake may have switched off or moved this object. Enable makes the same test
        // itself, ComponentLists::Awake does not.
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
    // Inactive branches are included because the objects being switched off may already read as
    // inactive.
    CollectComponents(subtree, found, false);
    for (const auto& h : found) {
        Component* c = h.Get();
        if (c == nullptr || !c->_enabledCalled) continue;
        // The change must have taken effect before this method is called, since components still
        // active in a live scene are left alone.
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

void ComponentRuntime::OnComponentDeleted(Component& component) { ComponentLists::Forget(component); }

void ComponentRuntime::RequestDestroy(SceneObject& object) {
    if (object._destroyRequested) return;
    // Marking the whole subtree keeps its components out of further updates, and makes a later
    // request for one of its children return early. Only the top object is queued.
    MarkRequested(object);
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
    // Collected once up front, so that OnDisable reaches the whole subtree before the first
    // OnDestroy runs.
    CollectComponents(object, found, false);
    MarkRequested(object);
    for (const auto& h : found) {
        if (Component* c = h.Get()) ComponentLists::Disable(*c);
    }
    for (const auto& h : found) {
        if (Component* c = h.Get()) ComponentLists::CallOnDestroy(*c);
    }
    if (!self) return;  // a callback already tore it down
    MarkDead(object);
    std::unique_ptr<SceneObject> owned = Detach(object);
    // Neither a parent nor a scene gave it up, so it stays allocated, although its callbacks have
    // run and it is marked dead.
    if (!owned) {
        Debug::LogError(fmt::format("{0} is outside any scene; its owner frees it", ObjectPath(object)));
        return;
    }
    // Drops the disabled entries in one sweep, so the destructors of listed components can skip
    // their search. During a pass this does nothing, and the destructors null the slots instead.
    ComponentLists::Prune();
    owned.reset();
}

void ComponentRuntime::DestroyNow(Component& component) {
    Handle<Component> self(&component);
    // Set before OnDisable runs, so the callback cannot enable the component again.
    component._destroyed = true;
    ComponentLists::Disable(component);
    if (self) ComponentLists::CallOnDestroy(component);
    if (!self) return;
    component.MarkDead();
    std::unique_ptr<Component> owned = Detach(component);
    ComponentLists::Prune();
    owned.reset();
}

void ComponentRuntime::FlushDestroyed() {
    RuntimeState& s = State();
    // OnDestroy may request more destruction; it is carried out in this phase too.
    for (int round = 0; round < 64 && (!s.destroyObjects.empty() || !s.destroyComponents.empty()); ++round) {
        // Requests made by the callbacks land in the other vector, so the batch being walked does
        // not change. Whatever is left after 64 rounds stays queued for the next flush.
        std::swap(s.destroyComponents, s.destroyComponentsWork);
        for (const auto& h : s.destroyComponentsWork) {
            // The handle is tested because an earlier entry of the batch may have taken this
            // component with it.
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

// Creation indexes are not restarted, so components made later still sort after the earlier ones.
void ComponentRuntime::Reset() {
    ComponentLists::Reset();
    RuntimeState& s = State();
    s.destroyObjects.clear();
    s.destroyComponents.clear();
}

void ComponentRuntime::MarkRequested(SceneObject& o) {
    o._destroyRequested = true;
    for (const auto& c : o._components) c->_destroyed = true;
    for (const auto& child : o._children) MarkRequested(*child);
}

void ComponentRuntime::MarkDead(SceneObject& o) {
    o.MarkDead();
    for (const auto& c : o._components) c->MarkDead();
    for (const auto& child : o._children) MarkDead(*child);
}

std::unique_ptr<SceneObject> ComponentRuntime::Detach(SceneObject& o) {
    if (o._parent != nullptr) {
        auto& list = o._parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
        // Cleared only now, because the child list above had to be reached through it.
        o._parent = nullptr;
        if (it == list.end()) return nullptr;
        // Ownership moves out before the erase, which would otherwise delete the object.
        std::unique_ptr<SceneObject> owned = std::move(*it);
        list.erase(it);
        return owned;
    }
    if (o._scene != nullptr) return o._scene->ReleaseRoot(o);
    return nullptr;
}

std::unique_ptr<Component> ComponentRuntime::Detach(Component& c) {
    auto& list = c._sceneObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    return owned;
}

}  // namespace Engine
