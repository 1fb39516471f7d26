#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/TweenControl.h"

namespace Engine {

class Transform;

// One value animated from its value at the start (read when play passes the
// delay) to a target over a duration, with an easing curve (DefaultEase
// unless set). Tweens play in FramePhase::Animation from the frame they are
// created in, on scaled time unless SetUpdate(true). A transform tween dies
// silently with its scene object; so does a fade or colour tween whose
// target is an engine Object.
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;

    // World position.
    static Tween Move(Transform& transform, const Vector3& to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween MoveLocal(Transform& transform, const Vector3& to, float duration);
    // World rotation, the shortest way.
    static Tween Rotate(Transform& transform, const Quaternion& to, float duration);
    static Tween RotateLocal(Transform& transform, const Quaternion& to, float duration);
    static Tween Scale(Transform& transform, const Vector3& to, float duration);
    static Tween Fade(IAlphaTarget& target, float to, float duration);
    static Tween ColorTo(IColorTarget& target, const Color& to, float duration);
    // Plain values through a getter and a setter.
    static Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration);
    static Tween VectorTo(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          const Vector3& to, float duration);
    static Tween RotationTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                            const Quaternion& to, float duration);

    Tween& SetEase(Ease ease) {
        if (_core) _core->ease = ease;
        return *this;
    }
    Ease GetEase() const { return _core ? _core->ease : DefaultEase; }

    // Plays a kept tween (SetAutoKill(false)) again toward `to` over
    // `duration`, starting from the value its target has when play passes
    // the delay; settings and callbacks stay. Reusing one tween this way
    // allocates nothing. Ignored by a killed tween and by a tween of another
    // value type.
    Tween& ChangeEndValue(const Vector3& to, float duration);
    Tween& ChangeEndValue(float to, float duration);

    // Wraps an existing tween state (factories of other value kinds).
    static Tween FromCore(std::shared_ptr<Detail::TweenCore> core);

private:
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : TweenControl(std::move(core)) {}
};

}  // namespace Engine
