#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/routines/CustomYieldInstruction.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Settings and playback control shared by Tween and Sequence. Handles are
// cheap to copy; all copies control the same tween. An empty handle ignores
// every call.
template <class Self>
class TweenControl {
public:
    bool IsValid() const { return _core != nullptr; }
    // Not killed (a completed tween kept alive is still active).
    bool IsActive() const { return _core && !_core->killed; }
    bool IsPlaying() const { return IsActive() && _core->playing && !_core->completed; }
    bool IsComplete() const { return _core && _core->completed; }
    float Duration() const { return _core ? _core->Duration() : 0.0f; }
    float Delay() const { return _core ? _core->delay : 0.0f; }
    // Seconds played, delay included.
    float Elapsed() const { return _core ? _core->position : 0.0f; }

    Self& SetDelay(float seconds) {
        if (_core) _core->delay = seconds < 0.0f ? 0.0f : seconds;
        return self();
    }
    // Unscaled time instead of scaled game time.
    Self& SetUpdate(bool unscaled) {
        if (_core) _core->unscaled = unscaled;
        return self();
    }
    // false keeps the tween after completion so it can be restarted or rewound.
    Self& SetAutoKill(bool autoKill) {
        if (_core) _core->autoKill = autoKill;
        return self();
    }
    // The tween dies silently with `object` (for callbacks into a component).
    Self& SetLink(const Object& object) {
        if (_core) _core->links.push_back(object.Life());
        return self();
    }
    Self& OnComplete(std::function<void()> callback) {
        if (_core) _core->onComplete = std::move(callback);
        return self();
    }
    Self& OnUpdate(std::function<void()> callback) {
        if (_core) _core->onUpdate = std::move(callback);
        return self();
    }
    Self& OnKill(std::function<void()> callback) {
        if (_core) _core->onKill = std::move(callback);
        return self();
    }

    // Stops where it stands; with complete, jumps to the end first (firing
    // completion). Either way the tween is gone afterwards.
    void Kill(bool complete = false) const {
        if (_core) _core->Kill(complete);
    }
    // Jumps to the end and completes (and dies, unless kept alive).
    void Complete() const {
        if (_core) _core->Complete();
    }
    void Play() const {
        if (_core) _core->playing = true;
    }
    void Pause() const {
        if (_core) _core->playing = false;
    }
    // Back to the start values and playing again.
    void Restart() const {
        if (_core) _core->Restart();
    }
    // Back to the start values, paused.
    void Rewind() const {
        if (_core) _core->Rewind();
    }

    // A wait object for routines: waits until the tween completed or died.
    std::shared_ptr<CustomYieldInstruction> WaitForCompletion() const;

    const std::shared_ptr<Detail::TweenCore>& Core() const { return _core; }
    bool operator==(const TweenControl& other) const { return _core == other._core; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}

    std::shared_ptr<Detail::TweenCore> _core;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

namespace Detail {

class TweenCompletionWait final : public CustomYieldInstruction {
public:
    explicit TweenCompletionWait(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}
    bool keepWaiting() const override { return _core && !_core->killed && !_core->completed; }

private:
    std::shared_ptr<TweenCore> _core;
};

}  // namespace Detail

template <class Self>
std::shared_ptr<CustomYieldInstruction> TweenControl<Self>::WaitForCompletion() const {
    return std::make_shared<Detail::TweenCompletionWait>(_core);
}

}  // namespace Engine
