/*
 * Owns the root objects of one scene through unique_ptr and sets their scene link as they come and
 * go. AddRoot links a root and, in a loaded scene, activates it; ReleaseRoot undoes the link and
 * returns ownership. The destructor releases the assets the scene was holding.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/ComponentRuntime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Scene::Scene(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}

Scene::~Scene() {
    for (const AssetHandle& asset : _assets) AssetCatalog::Release(asset);
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& r : _roots) roots.push_back(r.get());
    return roots;
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    if (!root) throw std::invalid_argument("AddRoot needs an object");
    SceneObject& ref = *root;
    ref._parent = nullptr;
    ref._scene = this;
    _roots.push_back(std::move(root));
    // Runs last because callbacks may look up the parent, the scene or its root list. A scene
    // still being built skips this; SceneLoading::Activate makes the call later.
    if (_loaded) ComponentRuntime::Activate(ref);
    return ref;
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    _roots.erase(it);
    owned->_scene = nullptr;
    return owned;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : _roots) {
        if (r->Name() == name) return r.get();
    }
    return nullptr;
}

}  // namespace Engine
