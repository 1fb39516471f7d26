#include "engine/rendering/SkinnedMesh.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Transform* SkinnedMesh::FindBone(std::string_view name) const {
    for (Transform* bone : bones) {
        if (bone != nullptr && bone->GetSceneObject().Name() == name) return bone;
    }
    return nullptr;
}

bool SkinnedMesh::PartPose(std::size_t index, Vector3& position, Quaternion& rotation) const {
    if (index >= parts.size()) return false;
    const SkinnedMeshPart& part = parts[index];
    if (part.bone < 0 || static_cast<std::size_t>(part.bone) >= bones.size() || bones[part.bone] == nullptr) {
        return false;
    }
    const Transform& bone = *bones[part.bone];
    rotation = bone.Rotation();
    position = bone.TransformPoint(part.offset);
    return true;
}

void SkinnedMesh::Awake() {
    _partRenderers.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SkinnedMeshPart& part = parts[i];
        SceneObject& object = SceneObject::Create(fmt::format("{0} part {1}", ObjectName(), i), &GetSceneObject());
        ShapeRenderer& renderer = object.AddComponent<ShapeRenderer>();
        renderer.shape = part.shape;
        renderer.size = part.size;
        renderer.color = part.color;
        renderer.sortingOrder = sortingOrder;
        _partRenderers.push_back(&renderer);
    }
    UpdatePose();
}

void SkinnedMesh::LateUpdate() { UpdatePose(); }

void SkinnedMesh::UpdatePose() {
    for (std::size_t i = 0; i < _partRenderers.size(); ++i) {
        Vector3 position;
        Quaternion rotation;
        const bool onBone = PartPose(i, position, rotation);
        ShapeRenderer& renderer = *_partRenderers[i];
        // A part whose bone is gone is not drawn floating somewhere.
        if (renderer.IsEnabled() != onBone) renderer.SetEnabled(onBone);
        if (onBone) renderer.GetTransform().SetPositionAndRotation(position, rotation);
    }
}

ShapeRenderer* SkinnedMesh::PartRenderer(std::size_t index) const {
    return index < _partRenderers.size() ? _partRenderers[index] : nullptr;
}

}  // namespace Engine
