#include "engine/rendering/SkinnedMesh.h"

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

}  // namespace Engine
