#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class SkinnedMesh;
class Transform;

// The bones of a skeleton by name: every transform under (and including) a
// root, collected depth first, a parent before its children.
class BoneMap {
public:
    // Throws std::invalid_argument when two bones share a name.
    static BoneMap Collect(Transform& root);

    Transform* Find(std::string_view name) const;
    std::size_t Count() const { return _bones.size(); }

    // Puts `mesh` on this skeleton: each bone, and the root bone, is replaced
    // by the bone of the same name. Throws std::invalid_argument naming the
    // first bone that the skeleton lacks; the mesh is left unchanged then.
    void Rebind(SkinnedMesh& mesh) const;

private:
    void Add(Transform& bone);

    std::map<std::string, Transform*, std::less<>> _bones;
};

}  // namespace Engine
