/*
 * Maintains the tree of scene objects: a parent owns its children, a Scene owns the roots, and
 * questions about scene or asset status are answered by walking up to the root. A child has no
 * scene link of its own, so moving an object means taking it from one owner and giving it to
 * another. Changes of active state go through PropagateActiveChange, which compares the state
 * before and after and leaves the lifecycle calls to ComponentRuntime.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRuntime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components first: their destructors may still look at the children.
    _components.clear();
    _children.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    if (parent != nullptr) return parent->AddChild(std::move(object));
    return SceneManager::ActiveScene().AddRoot(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

void SceneObject::Destroy(SceneObject& object) { ComponentRuntime::RequestDestroy(object); }

void SceneObject::Destroy(Component& component) { ComponentRuntime::RequestDestroy(component); }

void SceneObject::DestroyImmediate(SceneObject& object) { ComponentRuntime::DestroyNow(object); }

bool SceneObject::IsAsset() const {
    const SceneObject* root = this;
    while (root->_parent != nullptr) root = root->_parent;
    return root->_isAsset;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    PropagateActiveChange(wasActive);
}

// The caller must take wasActive before it changes anything. Nothing happens if the object is
// inactive both before and after, as when a child is switched on under an inactive parent. Active
// both times, possible after SetParent, still reaches Activate, which acts only where calls are
// due.
void SceneObject::PropagateActiveChange(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) {
        ComponentRuntime::Deactivate(*this);
    } else if (nowActive) {
        ComponentRuntime::Activate(*this);
    }
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    if (!child) throw std::invalid_argument("AddChild needs an object");
    if (child->_parent != nullptr || child->_scene != nullptr) {
        throw std::logic_error(fmt::format("{0} already has an owner", child->Name()));
    }
    SceneObject& ref = *child;
    ref._parent = this;
    _children.push_back(std::move(child));
    // An object without an owner counts as inactive until now, so this can activate it but not
    // deactivate it.
    ref.PropagateActiveChange(false);
    return ref;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // A root given a null parent stays in its present scene, even if another scene is active. With
    // neither parent nor scene it goes on to the throw below.
    if (parent == _parent && (parent != nullptr || _scene != nullptr)) return;
    // Checked before anything is detached, as a cycle would leave the objects owning each other.
    // If B is a child of A, making B the parent of A walks from B to A and throws.
    for (const SceneObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) throw std::invalid_argument(fmt::format("{0} cannot become its own descendant", Name()));
    }
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.LossyScale();
    const bool wasActive = ActiveInHierarchy() && ComponentRuntime::IsLive(*this);

    // Holds the object between its two owners; without it, erasing the list entry would destroy
    // the object this method runs on.
    std::unique_ptr<SceneObject> self;
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
    } else if (_scene != nullptr) {
        self = _scene->ReleaseRoot(*this);
    } else {
        throw std::logic_error(fmt::format("{0} is held outside any scene and cannot be moved", Name()));
    }

    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        Scene& scene = SceneManager::ActiveScene();
        _scene = &scene;
        // Added directly, not through AddRoot, which would run lifecycle calls before the world
        // position is restored below.
        scene._roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vector3 parentScale = parent != nullptr ? parent->_transform.LossyScale() : Vector3::One();
        // World scale 6 under a parent of scale 2 gives local scale 3. Under a parent scale of 0
        // no local value can restore it, so the world value is kept.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        _transform.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
    PropagateActiveChange(wasActive);
}

// Follows direct children one name at a time: "Arm/Hand" takes the first child named Arm, then its
// first child named Hand. There is no backtracking, so a second Arm is not tried if the first has
// no Hand. An empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->_parent != nullptr) root = root->_parent;
    return root->_scene;
}

void SceneObject::MarkPersistent() {
    if (GetScene() == nullptr) {
        throw std::logic_error(fmt::format("{0} is not in a scene and cannot survive scene loads", Name()));
    }
    // Only a root can change scenes, so a child first leaves its parent, keeping its place in the
    // world.
    if (_parent != nullptr) SetParent(nullptr, true);
    Scene& persistent = SceneManager::PersistentScene();
    if (_scene == &persistent) return;
    persistent.AddRoot(_scene->ReleaseRoot(*this));
}

bool SceneObject::IsPersistent() const { return GetScene() == &SceneManager::PersistentScene(); }

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("AttachComponent needs a component");
    if (component->_sceneObject != nullptr) throw std::logic_error("component is already attached");
    Component& ref = *component;
    ref._sceneObject = this;
    _components.push_back(std::move(component));
    // Called once the owner link and the list entry exist, so callbacks can already reach the
    // object and its components.
    ComponentRuntime::OnAttached(ref);
    return ref;
}

}  // namespace Engine
