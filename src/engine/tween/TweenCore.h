#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Engine::Detail {

// Shared state of one tween or sequence. Time runs from 0 to delay +
// duration; the value is applied from the end of the delay on.
class TweenCore {
public:
    TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Moves to `position` (delay included) and applies the value; fires the
    // start capture, the update callback and, on reaching the end, completion.
    void Goto(float position);
    // One frame of standalone play.
    void Advance(float deltaTime);
    void Kill(bool complete);
    void Complete();
    void Restart();
    void Rewind();
    // Plays again from the start without restoring the start values: the
    // start value is read again when play passes the delay.
    void Replay();

    virtual float Duration() const { return duration; }
    float TotalLength() const { return delay + Duration(); }
    bool TargetAlive() const;
    bool IsActive() const { return !killed; }

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = DefaultEase;
    bool unscaled = false;
    bool autoKill = true;
    const void* targetId = nullptr;
    std::vector<std::shared_ptr<const LifeToken>> links;  // target and SetLink objects
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    // Play state.
    float position = 0.0f;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool playing = true;
    bool inSequence = false;

protected:
    // Reads the start value when play first passes the delay.
    virtual void OnStart() {}
    // Shows the state at `local` seconds after the delay (0..Duration()).
    virtual void Render(float local) = 0;
    // Back to the state before the start.
    virtual void OnRewind() {}
    virtual void OnKilled() {}

private:
    void FireKill();
};

// A value read once at start and interpolated toward `to`.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Interpolator = T (*)(const T&, const T&, float);

    ValueTween(Getter getter, Setter setter, Interpolator interpolate, T to)
        : _getter(std::move(getter)), _setter(std::move(setter)), _interpolate(interpolate), _to(to) {}

    void SetFrom(const T& from) {
        _from = from;
        _hasFrom = true;
    }
    // A new target; the start value is read again at the next start.
    void ChangeEnd(const T& to) {
        _to = to;
        _hasFrom = false;
    }

protected:
    void OnStart() override {
        if (!_hasFrom) _from = _getter();
        _hasFrom = true;
    }
    void Render(float local) override {
        if (!TargetAlive()) return;
        const float d = Duration();
        if (local >= d) {
            _setter(_to);
            return;
        }
        _setter(_interpolate(_from, _to, EasedProgress(local / d)));
    }
    void OnRewind() override {
        if (started && TargetAlive()) _setter(_from);
    }

private:
    float EasedProgress(float t) const;

    Getter _getter;
    Setter _setter;
    Interpolator _interpolate;
    T _from{};
    T _to;
    bool _hasFrom = false;
};

float EvaluateEase(Ease ease, float t);

template <class T>
float ValueTween<T>::EasedProgress(float t) const {
    return EvaluateEase(ease, t);
}

// Tweens, intervals and callbacks on one timeline.
class SequenceCore final : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(float time, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);

    float Duration() const override { return _length; }

protected:
    void Render(float local) override;
    void OnRewind() override;
    void OnKilled() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(Item item, float length);
    void Adopt(const std::shared_ptr<TweenCore>& tween);

    std::vector<Item> _items;
    float _length = 0.0f;
    float _lastStart = 0.0f;
};

}  // namespace Engine::Detail
