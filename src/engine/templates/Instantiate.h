#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Copies of objects built from data (templates, or parts of a built scene).
// A copy is rebuilt from the original's description: its components read
// their fields again and references resolve inside the copy. Changes made
// to the original in code are not carried over. Awake and OnEnable of the
// copy run before these return (when placed in a loaded scene, active).

// At the original's own position and rotation, as a root of the active scene.
SceneObject& Instantiate(const SceneObject& original);
// At a world position and rotation, as a root of the active scene.
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation);
// As the last child of `parent`, keeping the original's local values (or its
// values as world values when worldPositionStays).
SceneObject& Instantiate(const SceneObject& original, Transform& parent, bool worldPositionStays = false);

// The component of the copy that matches `original` (copies its whole object).
Component& CorrespondingComponent(const Component& original, SceneObject& copy);

template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original) {
    return static_cast<T&>(CorrespondingComponent(original, Instantiate(original.GetSceneObject())));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, const Vector3& position, const Quaternion& rotation) {
    return static_cast<T&>(
        CorrespondingComponent(original, Instantiate(original.GetSceneObject(), position, rotation)));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, Transform& parent, bool worldPositionStays = false) {
    return static_cast<T&>(
        CorrespondingComponent(original, Instantiate(original.GetSceneObject(), parent, worldPositionStays)));
}

}  // namespace Engine
