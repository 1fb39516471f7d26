/*
 * Runs the timeline of single tweens and sequences. Advance is the per-frame entry for standalone
 * play and moves through Goto, which captures the start, renders, and fires update and completion;
 * a sequence's Render in turn calls Goto on its children with their own local time. Callbacks can
 * kill a tween midway or extend a sequence, so state is tested again after them. Killing is final:
 * no method here clears that flag.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/tween/Easing.h"

namespace Engine::Detail {

TweenCore::TweenCore() = default;

float EvaluateEase(Ease ease, float t) { return Easing::Evaluate(ease, t); }

// True when there are no links, so an unlinked tween counts as alive.
bool TweenCore::TargetAlive() const {
    for (const auto& life : links) {
        if (!life->alive) return false;
    }
    return true;
}

void TweenCore::Goto(float newPosition) {
    if (killed) return;
    position = newPosition;
    if (position < delay) return;
    // With delay 1 and duration 2, position 3.5 gives min(2.5, 2) = 2, so the value lands on its
    // end while position keeps the overshoot.
    const float local = std::min(position - delay, Duration());
    if (!started) {
        started = true;
        OnStart();
        if (killed) return;
    }
    Render(local);
    if (killed) return;
    if (onUpdate) onUpdate();
    // TotalLength is computed again here because a callback may have appended to the sequence
    // during Render; it then plays on instead of completing.
    if (!killed && !completed && position >= TotalLength()) {
        completed = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Advance(float deltaTime) {
    if (killed || !playing || completed) return;
    if (!TargetAlive()) {
        // A destroyed target ends the tween without any callback.
        killed = true;
        OnKilled();
        return;
    }
    Goto(position + deltaTime);
    // Auto-kill happens here and in Complete, not in Goto. A sequence child is driven by Goto, so
    // it survives its own end and can be rewound with the sequence.
    if (completed && autoKill) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed) Goto(TotalLength());
    if (killed) return;
    // Set before the hooks run, so a Kill from inside a callback returns at once.
    killed = true;
    OnKilled();
    FireKill();
}

void TweenCore::FireKill() {
    if (onKill) onKill();
}

void TweenCore::Complete() {
    if (killed) return;
    Goto(TotalLength());
    if (completed && autoKill) Kill(false);
}

void TweenCore::Restart() {
    if (killed) return;
    // `started` stays true, so the next run begins from the start value captured the first time.
    // Replay clears it instead.
    OnRewind();
    position = 0.0f;
    completed = false;
    playing = true;
}

void TweenCore::Replay() {
    if (killed) return;
    position = 0.0f;
    started = false;
    completed = false;
    playing = true;
}

void TweenCore::Rewind() {
    if (killed) return;
    OnRewind();
    position = 0.0f;
    completed = false;
    playing = false;
}

void SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    // Makes TweenManager skip this tween and drop it from its list; from here on the sequence's
    // item keeps it alive.
    tween->inSequence = true;
    tween->playing = true;
    // Content added after the end plays on.
    if (completed && !killed) completed = false;
}

void SequenceCore::Add(Item item, float length) {
    // Only content reaching past the end lengthens the sequence. At length 3, an item at 1 lasting
    // 1 leaves it at 3, while one lasting 4 makes it 5.
    _length = std::max(_length, item.start + length);
    _items.push_back(std::move(item));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->killed) return;
    Adopt(tween);
    _lastStart = _length;
    // Measured once, before the pointer is moved away. Changing the child's delay or duration
    // later does not shift what follows.
    const float length = tween->TotalLength();
    Add({_lastStart, std::move(tween), nullptr, false}, length);
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->killed) return;
    Adopt(tween);
    const float length = tween->TotalLength();
    Add({_lastStart, std::move(tween), nullptr, false}, length);
}

void SequenceCore::Insert(float time, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->killed) return;
    Adopt(tween);
    const float length = tween->TotalLength();
    Add({std::max(0.0f, time), std::move(tween), nullptr, false}, length);
}

void SequenceCore::AppendInterval(float seconds) {
    if (completed && !killed) completed = false;
    _lastStart = _length;
    _length += std::max(0.0f, seconds);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(_length, std::move(callback));
}

void SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    if (completed && !killed) completed = false;
    Add({std::max(0.0f, time), nullptr, std::move(callback), false}, 0.0f);
}

void SequenceCore::Render(float local) {
    // Callbacks may append to the sequence: index, and copy what is called.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // Items are kept in the order they were added, not by start time, so a later one may
        // already be due.
        if (local < _items[i].start) continue;
        if (_items[i].tween) {
            std::shared_ptr<TweenCore> tween = _items[i].tween;
            if (tween->killed || tween->completed) continue;
            if (!tween->TargetAlive()) {
                tween->killed = true;
                continue;
            }
            // A long frame cannot skip a child: one at 1 lasting 0.5 gets Goto(1) at local 2 and
            // completes there.
            tween->Goto(local - _items[i].start);
        } else if (!_items[i].fired) {
            // Marked before the call, so a callback that moves the sequence again does not fire
            // twice.
            _items[i].fired = true;
            std::function<void()> callback = _items[i].callback;
            if (callback) callback();
        }
        if (killed) return;
    }
}

void SequenceCore::OnRewind() {
    // Goes backwards so that the earliest start value is written last. For x moved 0 to 5 and then
    // 5 to 9, the rewind writes 5, then 0.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween) {
            it->tween->Rewind();
        } else {
            it->fired = false;
        }
    }
}

void SequenceCore::OnKilled() {
    for (auto& item : _items) {
        if (item.tween) item.tween->Kill(false);
    }
}

}  // namespace Engine::Detail
