/*
 * Runs the per-frame callbacks of components and guards their lifecycle calls. Enable puts a
 * component into a pending list, Merge moves it into the main list ordered by creation index, and
 * Pass walks that list. Disable only clears a flag, and Prune erases the entry later. While a pass
 * runs, merging and pruning are held off and a deleted component's slot is set to null, so the
 * indexes of the running loop stay valid. The flags _enabledCalled and _inList on the component
 * tie these steps together.
 */
#include "engine/scene/ComponentLists.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRuntime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct ListState {
    std::vector<Component*> listed;   // updated components, by creation index; nulls are deleted ones
    std::vector<Component*> pending;  // enabled since the last pass, merged before the next
    bool needsCompact = false;
    int iterating = 0;
    std::uint64_t pass = 1;  // serial of the pass running (or last run)
};

// Never freed: scene objects may still be deleted during static destruction.
ListState& State() {
    static auto* state = new ListState();
    return *state;
}

// Lifecycle calls go through here so one failing component cannot stop the frame.
template <class Fn>
void Guarded(Component& c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("{0}.{1} failed on {2}: {3}", c.TypeName(), what, ObjectPath(c.GetSceneObject()), e.what()));
    }
}

}  // namespace

std::string ObjectPath(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void ComponentLists::Awake(Component& c) {
    if (c._awoken || c._destroyed) return;
    // Set before the call so that Awake is not entered again if it throws or triggers another
    // activation.
    c._awoken = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void ComponentLists::Enable(Component& c) {
    if (!c._awoken || !c._enabled || c._enabledCalled || c._destroyed) return;
    SceneObject& o = *c._sceneObject;
    if (!ComponentRuntime::IsLive(o) || !o.ActiveInHierarchy()) return;
    ListState& s = State();
    c._enabledCalled = true;
    // Keeps a component that is enabled again in mid-pass out of that pass: enabled during pass 7,
    // it is skipped there and runs from pass 8. Zero matches no pass, as the first one is numbered
    // 2.
    c._enabledInPass = s.iterating > 0 ? s.pass : 0;
    // A component disabled and enabled again before a prune still has its slot, so adding it once
    // more would list it twice.
    if (!c._inList) {
        c._inList = true;
        s.pending.push_back(&c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void ComponentLists::Disable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    State().needsCompact = true;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void ComponentLists::CallOnDestroy(Component& c) {
    // A component that never woke gets no OnDestroy.
    if (!c._awoken || c._destroyCalled) return;
    c._destroyCalled = true;
    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void ComponentLists::Forget(Component& c) {
    if (!c._inList) return;
    ListState& s = State();
    for (auto* list : {&s.listed, &s.pending}) {
        auto it = std::find(list->begin(), list->end(), &c);
        if (it != list->end()) *it = nullptr;
    }
    c._inList = false;
    s.needsCompact = true;
}

void ComponentLists::Prune() {
    ListState& s = State();
    if (s.iterating > 0 || !s.needsCompact) return;
    std::erase_if(s.listed, [](Component* c) {
        if (c == nullptr) return true;
        if (c->_enabledCalled) return false;
        c->_inList = false;
        return true;
    });
    s.needsCompact = false;
}

void ComponentLists::Merge() {
    ListState& s = State();
    if (s.iterating > 0) return;
    // Must come first: the ordering below dereferences listed entries, and a deleted one stays
    // null until it is pruned.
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
            // With 3, 5 and 9 listed, 7 goes in before 9, while 12 would have been appended by the
            // branch above.
            auto at = std::lower_bound(s.listed.begin(), s.listed.end(), c, [](Component* a, Component* b) {
                return a->_creationIndex < b->_creationIndex;
            });
            s.listed.insert(at, c);
        }
    }
    s.pending.clear();
}

template <class Fn>
void ComponentLists::Pass(const char* what, bool withStart, Fn&& fn) {
    ListState& s = State();
    Merge();
    ++s.iterating;
    const std::uint64_t pass = ++s.pass;
    // Entries added during the pass wait for the next one; deleted ones read null.
    const std::size_t n = s.listed.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = s.listed[i];
        if (c == nullptr || !c->_enabledCalled || c->_destroyed || c->_enabledInPass == pass) continue;
        if (withStart && !c->_started) {
            // Set first, so a Start that throws is not repeated; the update call below still
            // follows if the component remains enabled.
            c->_started = true;
            Guarded(*c, "Start", [&] { c->Start(); });
            // Start may have deleted, disabled or destroyed the component. The slot is compared
            // first, because a deleted component must not be dereferenced.
            if (s.listed[i] != c || !c->_enabledCalled || c->_destroyed) continue;
        }
        Guarded(*c, what, [&] { fn(*c); });
    }
    --s.iterating;
}

void ComponentLists::RunFixed() { Pass("FixedUpdate", true, [](Component& c) { c.FixedUpdate(); }); }
void ComponentLists::RunUpdate() { Pass("Update", true, [](Component& c) { c.Update(); }); }
void ComponentLists::RunLate() { Pass("LateUpdate", true, [](Component& c) { c.LateUpdate(); }); }

void ComponentLists::Pause(bool paused) {
    Pass("OnApplicationPause", false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void ComponentLists::Focus(bool hasFocus) {
    Pass("OnApplicationFocus", false, [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void ComponentLists::Quit() { Pass("OnApplicationQuit", false, [](Component& c) { c.OnApplicationQuit(); }); }

void ComponentLists::Reset() {
    ListState& s = State();
    for (auto* list : {&s.listed, &s.pending}) {
        for (Component* c : *list) {
            if (c != nullptr) c->_inList = false;
        }
        list->clear();
    }
    s.needsCompact = false;
    s.iterating = 0;
}

}  // namespace Engine
