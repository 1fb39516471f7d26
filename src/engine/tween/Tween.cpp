/*
 * Builds value tweens and hands them to TweenManager. The factories wrap a getter, a setter and an
 * interpolation function around a target and pass them to Make, which fills a ValueTween,
 * registers it and returns a handle sharing it. Nothing is read from or written to the target at
 * creation; the getter runs when play first passes the delay. Transform tweens capture a raw
 * pointer, so they also carry the scene object's life token, which ends play once the object is
 * gone.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

// Takes const references so that it fits the interpolator pointer type of ValueTween<float>. t is
// not clamped: from 2 to 6, t = 0.5 gives 4 and t = 1.25 gives 7.
float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); }
Color LerpColor(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// The caller's target must stay usable for as long as the tween plays unless `life` is given. A
// null targetId keeps the tween out of reach of KillTweensOf, though KillAll still ends it.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(const T&)> setter, T (*interpolate)(const T&, const T&, float),
           const T& to, float duration, const void* targetId, const Object* life) {
    auto core = std::make_shared<Detail::ValueTween<T>>(std::move(getter), std::move(setter), interpolate, to);
    // A zero duration is valid: Render then takes its at-the-end branch and sets the target value
    // without dividing by the duration.
    core->duration = duration < 0.0f ? 0.0f : duration;
    core->targetId = targetId;
    if (life != nullptr) core->links.push_back(life->Life());
    // The manager and the returned handle share the core, so dropping the handle does not stop the
    // tween.
    TweenManager::Add(core);
    return Tween::FromCore(core);
}

// Animates one world axis as a float: 0 is x, 1 is y, any other value is z.
Tween MakeAxis(Transform& transform, int axis, float to, float duration) {
    Transform* t = &transform;
    return Make<float>(
        [t, axis] {
            const Vector3 p = t->Position();
            return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
        },
        [t, axis](const float& v) {
            // Reads the whole position afresh on each write and replaces a single component, so
            // MoveX and MoveY can run on one transform at the same time without undoing each
            // other.
            Vector3 p = t->Position();
            (axis == 0 ? p.x : (axis == 1 ? p.y : p.z)) = v;
            t->SetPosition(p);
        },
        &LerpFloat, to, duration, t, &t->GetSceneObject());
}

// Fade and colour targets that are engine objects are keyed by their Object
// part, so KillTweensOf(component) finds them whichever interface was used.
template <class I>
const void* TargetKey(const I& target, const Object*& object) {
    // A cross-cast from the interface to the Object part. The two can have different addresses
    // within one component, and the Object address is what KillTweensOf(const Object&) compares.
    // `object` stays null for a target that is no Object.
    object = dynamic_cast<const Object*>(&target);
    return object != nullptr ? static_cast<const void*>(object) : static_cast<const void*>(&target);
}

// T must match the tween's value type exactly. A MoveX tween holds a float, so it accepts the
// float overload of ChangeEndValue and ignores the Vector3 one. An empty handle also ends up as a
// null cast result here.
template <class T>
void Retarget(const std::shared_ptr<Detail::TweenCore>& core, const T& to, float duration) {
    auto* tween = dynamic_cast<Detail::ValueTween<T>*>(core.get());
    if (tween == nullptr || tween->killed) return;
    // ChangeEnd also drops the captured start value, so the Replay below reads a new one. No new
    // registration is needed, because a tween that is not killed stays in the manager's list, even
    // when completed.
    tween->ChangeEnd(to);
    tween->duration = duration < 0.0f ? 0.0f : duration;
    tween->Replay();
}

}  // namespace

Tween Tween::FromCore(std::shared_ptr<Detail::TweenCore> core) { return Tween(std::move(core)); }

Tween& Tween::ChangeEndValue(const Vector3& to, float duration) {
    Retarget(_core, to, duration);
    return *this;
}

Tween& Tween::ChangeEndValue(float to, float duration) {
    Retarget(_core, to, duration);
    return *this;
}

Tween Tween::Move(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return Make<Vector3>([t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, &LerpVector,
                         to, duration, t, &t->GetSceneObject());
}

Tween Tween::MoveX(Transform& transform, float to, float duration) { return MakeAxis(transform, 0, to, duration); }
Tween Tween::MoveY(Transform& transform, float to, float duration) { return MakeAxis(transform, 1, to, duration); }
Tween Tween::MoveZ(Transform& transform, float to, float duration) { return MakeAxis(transform, 2, to, duration); }

Tween Tween::MoveLocal(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return Make<Vector3>([t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                         &LerpVector, to, duration, t, &t->GetSceneObject());
}

// Interpolates with SlerpUnclamped, so an eased progress outside 0..1 turns past the end points
// instead of stopping at them.
Tween Tween::Rotate(Transform& transform, const Quaternion& to, float duration) {
    Transform* t = &transform;
    return Make<Quaternion>([t] { return t->Rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); },
                            &Quaternion::SlerpUnclamped, to, duration, t, &t->GetSceneObject());
}

Tween Tween::RotateLocal(Transform& transform, const Quaternion& to, float duration) {
    Transform* t = &transform;
    return Make<Quaternion>([t] { return t->LocalRotation(); },
                            [t](const Quaternion& q) { t->SetLocalRotation(q); }, &Quaternion::SlerpUnclamped, to, duration, t,
                            &t->GetSceneObject());
}

Tween Tween::Scale(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return Make<Vector3>([t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
                         &LerpVector, to, duration, t, &t->GetSceneObject());
}

// A target that is not an Object gives no life token, so the caller must keep it alive until the
// tween is over. Otherwise the tween is linked to the target itself, not to its scene object.
Tween Tween::Fade(IAlphaTarget& target, float to, float duration) {
    const Object* object = nullptr;
    const void* key = TargetKey(target, object);
    IAlphaTarget* t = &target;
    return Make<float>([t] { return t->Alpha(); }, [t](const float& a) { t->SetAlpha(a); }, &LerpFloat, to,
                       duration, key, object);
}

Tween Tween::ColorTo(IColorTarget& target, const Color& to, float duration) {
    const Object* object = nullptr;
    const void* key = TargetKey(target, object);
    IColorTarget* t = &target;
    return Make<Color>([t] { return t->GetColor(); }, [t](const Color& c) { t->SetColor(c); }, &LerpColor, to,
                       duration, key, object);
}

// Without a target there is neither a key nor a link. Callers whose functions capture an object
// can tie the tween to it with SetLink.
Tween Tween::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Make<float>(std::move(getter), [s = std::move(setter)](const float& v) { s(v); }, &LerpFloat, to,
                       duration, nullptr, nullptr);
}

Tween Tween::VectorTo(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
                      float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), &LerpVector, to, duration, nullptr, nullptr);
}

Tween Tween::RotationTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                        const Quaternion& to, float duration) {
    return Make<Quaternion>(std::move(getter), std::move(setter), &Quaternion::SlerpUnclamped, to, duration, nullptr, nullptr);
}

}  // namespace Engine
