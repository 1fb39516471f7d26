/*
 * Indexes the transforms of a hierarchy by object name and uses that index to move a skinned mesh
 * onto that hierarchy. Collect fills the map through the recursive Add, and Rebind resolves names
 * through Find. Keys are copies of the names and values are raw pointers, so a map must be
 * collected again after bones are renamed, added or destroyed.
 */
#include "engine/rendering/BoneMap.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/rendering/SkinnedMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

BoneMap BoneMap::Collect(Transform& root) {
    BoneMap map;
    map.Add(root);
    return map;
}

void BoneMap::Add(Transform& bone) {
    const std::string& name = bone.GetSceneObject().Name();
    if (!_bones.emplace(name, &bone).second) {
        throw std::invalid_argument(fmt::format("Two bones are named \"{0}\"", name));
    }
    for (std::size_t i = 0; i < bone.ChildCount(); ++i) Add(bone.GetChild(i));
}

Transform* BoneMap::Find(std::string_view name) const {
    const auto it = _bones.find(name);
    return it != _bones.end() ? it->second : nullptr;
}

void BoneMap::Rebind(SkinnedMesh& mesh) const {
    auto lookUp = [this](const Transform* bone) -> Transform* {
        if (bone == nullptr) return nullptr;
        const std::string& name = bone->GetSceneObject().Name();
        Transform* found = Find(name);
        if (found == nullptr) throw std::invalid_argument(fmt::format("The skeleton has no bone \"{0}\"", name));
        return found;
    };
    // Every lookup is done before the mesh is touched: lookUp can throw halfway, and assigning
    // along the way would leave the mesh split between two skeletons.
    std::vector<Transform*> bones;
    bones.reserve(mesh.bones.size());
    for (const Transform* bone : mesh.bones) bones.push_back(lookUp(bone));
    Transform* rootBone = lookUp(mesh.rootBone);
    mesh.bones = std::move(bones);
    mesh.rootBone = rootBone;
    mesh.UpdatePose();
}

}  // namespace Engine
