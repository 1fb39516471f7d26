/*
 * Stores a scene object's local position, rotation and scale, and offers world-space views of
 * them. The local values are the sole stored state; the world getters compute from them and the
 * ancestors, and the world setters convert back into them. Children therefore follow a moved
 * parent with no update pass or dirty flag. Links to parent and children are read from the owner.
 */
#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent.
// World values are derived through the parent chain on demand.
class Transform {
public:
    // Keeps just the address: SceneObject passes *this from a member initializer, while it is
    // itself still being built, so nothing may be called on the owner here.
    explicit Transform(SceneObject& owner) : _owner(&owner) {}

    SceneObject& GetSceneObject() const { return *_owner; }
    Transform* Parent() const;
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    // Descendant by relative path "a/b/c"; nullptr when absent.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    void SetLocalRotation(const Quaternion& q) { _localRotation = q; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    // Angles are in degrees and are converted at once; the quaternion is what is kept, and
    // LocalEulerAngles() derives angles from it again.
    void SetLocalEulerAngles(const Vector3& deg) { _localRotation = Quaternion::Euler(deg); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    // The order of the two calls does not matter, because each converts through the parent alone
    // and writes its own local field.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) { SetPosition(p); SetRotation(q); }

    // The direction getters rotate a unit axis by the world rotation, so scale does not affect
    // them. Each call walks the parent chain again; keep the result when using it repeatedly.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3::Up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

private:
    // Not owned: the transform is a member of the object it points to. The constructor takes a
    // reference, so the methods use it without a null check.
    SceneObject* _owner;
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
