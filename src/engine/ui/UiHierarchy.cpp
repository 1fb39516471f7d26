/*
 * Orders scene objects for drawing by comparing two of them on demand, with no stored index.
 * Compare lifts the deeper object to the other's depth, then climbs both together until they share
 * a parent, and the child order there decides. When the climb ends at two roots, CompareRoots
 * decides by scene and root order. Costs grow with depth and sibling count, as each call walks the
 * tree again.
 */
#include "engine/ui/UiHierarchy.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Counts parent links, so a root has depth 0.
int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) ++depth;
    return depth;
}

// A linear search by address; a root has no siblings to search and gives -1.
int SiblingIndex(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (parent == nullptr) return -1;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (&parent->Child(i) == &object) return static_cast<int>(i);
    }
    return -1;
}

// A scene that is not in the list gives -1 and so sorts before the loaded ones.
int IndexOf(const std::vector<Scene*>& scenes, const Scene* scene) {
    const auto it = std::find(scenes.begin(), scenes.end(), scene);
    return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

int CompareRoots(const SceneObject& a, const SceneObject& b) {
    Scene* sceneA = a.GetScene();
    Scene* sceneB = b.GetScene();
    if (sceneA != sceneB) {
        const std::vector<Scene*> scenes = SceneManager::LoadedScenes();
        return IndexOf(scenes, sceneA) < IndexOf(scenes, sceneB) ? -1 : 1;
    }
    // Without a scene there is no root list, so the address serves as an order that holds while
    // both objects live.
    if (sceneA == nullptr) return &a < &b ? -1 : 1;
    // Whichever root turns up first in the list comes first.
    for (const SceneObject* root : sceneA->GetRootObjects()) {
        if (root == &a) return -1;
        if (root == &b) return 1;
    }
    return &a < &b ? -1 : 1;
}

}  // namespace

int UiHierarchy::Compare(const SceneObject& a, const SceneObject& b) {
    if (&a == &b) return 0;
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    int dx = Depth(a);
    int dy = Depth(b);
    // With a at depth 3 and b at depth 1, x climbs two parents and y stays. Only one of the two
    // loops runs.
    while (dx > dy) {
        x = x->Parent();
        --dx;
    }
    while (dy > dx) {
        y = y->Parent();
        --dy;
    }
    // One is an ancestor of the other: the ancestor comes first.
    if (x == y) return Depth(a) < Depth(b) ? -1 : 1;
    // Both are at equal depth here, so they reach a common parent, or null for two roots, in the
    // same step.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    if (x->Parent() == nullptr) return CompareRoots(*x, *y);
    return SiblingIndex(*x) < SiblingIndex(*y) ? -1 : 1;
}

bool UiHierarchy::IsAncestorOrSelf(const SceneObject& ancestor, const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

}  // namespace Engine
