#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

// One solid of a skinned mesh, carried by one of its bones: a shape of
// `size`, `offset` from the bone in the bone's own space.
struct SkinnedMeshPart {
    int bone = 0;  // index into SkinnedMesh::bones
    ShapeKind shape = ShapeKind::Capsule;
    Vector3 size{0.2f, 0.2f, 0.2f};
    Vector3 offset{};
    Color color = Color::White();
};

// A mesh that follows a skeleton: its parts are drawn where its bones are.
// The bones are plain references, so a body part built against its own
// skeleton can be put on another one by reassigning them (BoneMap finds the
// new bones by name). In a scene each part is an object with a
// ShapeRenderer hung on its bone, so it follows the bone through the
// hierarchy at no cost per frame and whatever draws shapes draws the mesh.
class SkinnedMesh : public Component {
public:
    std::vector<Transform*> bones;
    Transform* rootBone = nullptr;
    std::vector<SkinnedMeshPart> parts;
    int sortingOrder = 0;

    // The bone of that name, or nullptr.
    Transform* FindBone(std::string_view name) const;
    // World pose of a part: its bone's pose moved by the offset. False when
    // the part names no bone.
    bool PartPose(std::size_t index, Vector3& position, Quaternion& rotation) const;
    // Hangs the part shapes on their bones (after the bones changed). A part
    // whose bone is missing or not in a scene stays with the mesh, hidden.
    void UpdatePose();
    // The shape drawing a part; nullptr until the mesh is awake in a scene.
    ShapeRenderer* PartRenderer(std::size_t index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Handle<ShapeRenderer>> _partRenderers;
};

}  // namespace Engine
