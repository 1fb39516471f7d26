/*
 * Builds a fresh copy of an object through TemplateBuilder::Copy and hands it to the active scene
 * or to a parent object, which then owns it. Placement, where asked for, is written while the copy
 * is still detached, and the add comes last. CorrespondingComponent finds the copy's counterpart
 * of a given component.
 */
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/TemplateBuilder.h"

namespace Engine {

SceneObject& Instantiate(const SceneObject& original) {
    return SceneManager::ActiveScene().AddRoot(TemplateBuilder::Copy(original));
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation) {
    auto copy = TemplateBuilder::Copy(original);
    // A root's local values are its world values; set them before Awake runs.
    copy->GetTransform().SetLocalPosition(position);
    copy->GetTransform().SetLocalRotation(rotation);
    return SceneManager::ActiveScene().AddRoot(std::move(copy));
}

SceneObject& Instantiate(const SceneObject& original, Transform& parent, bool worldPositionStays) {
    auto copy = TemplateBuilder::Copy(original);
    if (worldPositionStays) {
        Transform& t = copy->GetTransform();
        const Quaternion parentRotation = parent.Rotation();
        const Vector3 parentScale = parent.LossyScale();
        // A parent scale of 0 on an axis can't be undone, so the value stays as it is: 2 under 4
        // gives 0.5, 2 under 0 stays 2.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        const Vector3 scale = t.LocalScale();
        // The detached copy has no parent, so its local values are the world values to convert.
        t.SetLocalPosition(parent.InverseTransformPoint(t.LocalPosition()));
        t.SetLocalRotation((parentRotation.Inverse() * t.LocalRotation()).Normalized());
        t.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    return parent.GetSceneObject().AddChild(std::move(copy));
}

Component& CorrespondingComponent(const Component& original, SceneObject& copy) {
    const auto& from = original.GetSceneObject().Components();
    const auto& to = copy.Components();
    const auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == &original; });
    const auto index = static_cast<std::size_t>(it - from.begin());
    // The same index is tried first, so the second of two components of one type maps to the
    // second, not the first.
    if (index < to.size() && typeid(*to[index]) == typeid(original)) return *to[index];
    // Components added to the original in code are not part of the copy; match by type.
    for (const auto& c : to) {
        if (typeid(*c) == typeid(original)) return *c;
    }
    throw std::logic_error(fmt::format("The copy of {0} has no {1}", copy.Name(), original.TypeName()));
}

}  // namespace Engine
