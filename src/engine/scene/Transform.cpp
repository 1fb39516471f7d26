/*
 * Computes world-space position, rotation and scale by recursion up the parent chain, and turns
 * world values back into local ones. Hierarchy questions go to the owning scene object, so the
 * tree is kept in one place. The two point conversions are the core: reading a world position runs
 * the parent's forward conversion, and writing one runs the parent's inverse. No world value is
 * cached, so each read costs one step per ancestor and sees an ancestor's change at once.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A zero scale has no inverse; returning 0 collapses that axis to 0 instead of spreading
// infinities or NaN through the result.
float SafeInverse(float v) { return v != 0.0f ? 1.0f / v : 0.0f; }

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* p = _owner->Parent();
    return p != nullptr ? &p->GetTransform() : nullptr;
}

std::size_t Transform::ChildCount() const { return _owner->ChildCount(); }

Transform& Transform::GetChild(std::size_t index) const { return _owner->Child(index).GetTransform(); }

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = _owner->Find(path);
    return found != nullptr ? &found->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent != nullptr ? &parent->GetSceneObject() : nullptr, worldPositionStays);
}

// The local position is a point in the parent's space, so the parent's conversion alone gives the
// world position; this transform's own rotation and scale play no part.
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    // Parent first, then local: quaternion products do not commute. Normalizing at each level
    // keeps rounding errors from growing with depth.
    return parent != nullptr ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

// Exact for uniform scales; with non-uniform parent scales and rotations the
// true world scale is skewed and this is the usual approximation.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* parent = Parent();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    // Undoes the parent's world rotation on the left, mirroring the product in Rotation().
    _localRotation = parent != nullptr ? (parent->Rotation().Inverse() * world).Normalized() : world;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 direction = worldTarget - Position();
    // The limit is on the squared length, so a target closer than about 1e-6 units gives no usable
    // direction and the rotation stays as it was.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

// Scale, then rotate, then translate, then the same in each ancestor. With scale 2, no rotation
// and position x = 1 under no parent, local x = 3 becomes 2 * 3 + 1 = 7.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* parent = Parent();
    // Ancestors are undone first, from the root down, then this level in reverse order:
    // translation, rotation, scale. In the example above, x = 7 gives (7 - 1) * 0.5 = 3.
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = _localRotation.Normalized().Inverse() * (inParent - _localPosition);
    return {unrotated.x * SafeInverse(_localScale.x), unrotated.y * SafeInverse(_localScale.y),
            unrotated.z * SafeInverse(_localScale.z)};
}

}  // namespace Engine
