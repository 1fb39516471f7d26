/*
 * Turns the parts of a skinned mesh into scene objects and keeps them on their bones. Awake
 * creates one object with a ShapeRenderer for each part, stores it at the part's own index and
 * calls UpdatePose, which parents it to the bone. UpdatePose works by that index, so `parts` must
 * keep its order and must not shrink after Awake.
 */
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
    // Both outputs are left untouched when this fails, so callers must check the result.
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
        // These values are copied once; UpdatePose later refreshes just the parent, the local pose
        // and the enabled state.
        renderer.shape = part.shape;
        renderer.size = part.size;
        renderer.color = part.color;
        renderer.sortingOrder = sortingOrder;
        _partRenderers.emplace_back(&renderer);
    }
    UpdatePose();
}

void SkinnedMesh::OnDestroy() {
    // Parts hung on bones elsewhere go with the mesh.
    for (const Handle<ShapeRenderer>& part : _partRenderers) {
        // A part may already be gone or on its way out, for instance together with its bone, so it
        // is not destroyed twice.
        if (part && !part->GetSceneObject().IsDestroyRequested()) SceneObject::Destroy(part->GetSceneObject());
    }
}

void SkinnedMesh::UpdatePose() {
    for (std::size_t i = 0; i < _partRenderers.size(); ++i) {
        ShapeRenderer* renderer = _partRenderers[i].Get();
        if (renderer == nullptr) continue;
        const int index = parts[i].bone;
        Transform* bone = index >= 0 && static_cast<std::size_t>(index) < bones.size() ? bones[index] : nullptr;
        const bool onBone = bone != nullptr && bone->GetSceneObject().GetScene() != nullptr;
        SceneObject& object = renderer->GetSceneObject();
        object.SetParent(onBone ? &bone->GetSceneObject() : &GetSceneObject(), false);
        // The offset is in bone space and means nothing under the mesh object, so a part without a
        // usable bone is parked at the mesh's origin.
        object.GetTransform().SetLocalPosition(onBone ? parts[i].offset : Vector3{});
        object.GetTransform().SetLocalRotation(Quaternion::Identity());
        renderer->SetEnabled(onBone);
    }
}

ShapeRenderer* SkinnedMesh::PartRenderer(std::size_t index) const {
    return index < _partRenderers.size() ? _partRenderers[index].Get() : nullptr;
}

}  // namespace Engine
