#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"

namespace Engine {

class SceneObject;

// A loaded scene: a name, the path of the file it came from and its roots.
class Scene {
public:
    Scene(std::string name, std::string path);
    ~Scene();

    const std::string& Name() const { return _name; }
    // Path used in log lines ("scenes/Main"); empty for scenes built in code.
    const std::string& Path() const { return _path; }
    bool IsLoaded() const { return _loaded; }

    std::vector<SceneObject*> GetRootObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

    // Takes ownership of a root object; lifecycle calls run if the scene is loaded.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    // Hands a root back without lifecycle calls (moving it between scenes).
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
    // First root with that name; nullptr when absent.
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class SceneLoading;

    std::string _name;
    std::string _path;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    // Catalog assets the scene file requires; released with the scene.
    std::vector<AssetHandle> _assets;
    bool _loaded = true;
};

}  // namespace Engine
