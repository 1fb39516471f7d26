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

// A node of the scene tree: name, active flag, transform, ordered children and
// ordered components. Owned by its parent, or by its scene when it is a root.
class SceneObject : public Object {
public:
    // Creates a root object in the active scene, or a child of `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // Requests destruction; it takes effect at the end of the frame (the object
    // reads as not alive at once, handles read empty after the frame).
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    // Immediate destruction, for owners tearing down outside the frame loop.
    static void DestroyImmediate(SceneObject& object);

    ~SceneObject() override;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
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
    bool _activeSelf = true;
    bool _destroyRequested = false;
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
