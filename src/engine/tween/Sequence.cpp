/*
 * Gives callers a chainable handle on a shared timeline. Create makes the core and registers it
 * with TweenManager; the methods that add to the timeline pass their argument on to it and return
 * the same handle. Once the core is killed, or if there is none, these calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

Sequence Sequence::Create() {
    Sequence sequence;
    auto core = std::make_shared<Detail::SequenceCore>();
    core->ease = Ease::Linear;
    sequence._core = core;
    TweenManager::Add(core);
    return sequence;
}

Detail::SequenceCore* Sequence::Timeline() const {
    // The cast holds only while _core is a SequenceCore, which is what Create stores.
    return _core && !_core->killed ? static_cast<Detail::SequenceCore*>(_core.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* timeline = Timeline()) timeline->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Append(const Sequence& sequence) {
    // Appending a sequence to itself is ignored, as the timeline would then contain itself.
    if (auto* timeline = Timeline(); timeline != nullptr && sequence._core != _core) timeline->Append(sequence.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* timeline = Timeline()) timeline->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* timeline = Timeline()) timeline->Insert(time, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* timeline = Timeline()) timeline->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* timeline = Timeline()) timeline->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto* timeline = Timeline()) timeline->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace Engine
