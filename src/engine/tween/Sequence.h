#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControl.h"

namespace Engine {

// Tweens, waits and callbacks on one timeline. A tween handed to a sequence
// is driven by it from then on (append fresh tweens). Content appended to a
// running or kept-alive completed sequence plays after what is there.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything so far.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // Together with the last appended tween.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    Detail::SequenceCore* Timeline() const;
};

}  // namespace Engine
