#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Component;
class Scene;
struct DataOrigin;

// A node of the scene tree: name, active flag, transform, ordered children and
// ordered components. Owned by its parent, or by its scene when it is a root.
class SceneObject : public Object {
public:
    // Creates a root object in the active scene, or a child of `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // Requests destruction; it takes effect in the Destroy phase at the end of
    // the frame. From the request on the object gets no more updates and
    // IsDestroyRequested() is true; IsAlive() and handles turn false when it
    // takes effect.
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    // Immediate destruction, for owners tearing down outside the frame loop.
    // Not for an object whose own callback is running.
    static void DestroyImmediate(SceneObject& object);
    // A tree outside any scene: templates and copies being built. It gets no
    // lifecycle calls until it is placed in a loaded scene.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    ~SceneObject() override;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool IsDestroyRequested() const { return _destroyRequested; }
    // Template trees are assets: they never run and live outside scenes.
    bool IsAsset() const override;
    void MarkAsAsset() { _isAsset = true; }

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // Takes ownership of a detached tree as the last child; its local values
    // are kept. Lifecycle calls run if this object is in a loaded scene.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children[index]; }
    // Descendant by relative path "a/b/c"; nullptr when absent.
    SceneObject* Find(std::string_view path) const;

    // The scene that holds this object's root (the persistent scene for
    // objects marked to survive loads).
    Scene* GetScene() const;
    void MarkPersistent();  // survives single-mode scene loads; roots only (moves a child to root)
    bool IsPersistent() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Handle<SceneObject> GetHandle() { return Handle<SceneObject>(this); }

    // The description this object was built from; null for objects made in code.
    const DataOrigin* Origin() const { return _origin.get(); }
    void SetOrigin(std::shared_ptr<const DataOrigin> origin) { _origin = std::move(origin); }

private:
    friend class Scene;
    friend class SceneManager;
    friend class ComponentRuntime;

    explicit SceneObject(std::string name);
    void PropagateActiveChange(bool wasActive);

    Transform _transform{*this};
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const DataOrigin> _origin;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _isAsset = false;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace Engine
