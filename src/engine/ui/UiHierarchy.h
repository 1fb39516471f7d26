#pragma once

namespace Engine {

class SceneObject;

// Drawing order of scene objects: depth-first, parents before children,
// siblings in child order, roots in scene order, scenes in load order.
class UiHierarchy {
public:
    // Negative when `a` comes before `b`, positive when after, 0 when the same.
    static int Compare(const SceneObject& a, const SceneObject& b);
    static bool IsAncestorOrSelf(const SceneObject& ancestor, const SceneObject& object);
};

}  // namespace Engine
