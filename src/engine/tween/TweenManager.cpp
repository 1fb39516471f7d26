/*
 * Holds the list of standalone tweens and advances them once per Update. Factories add to the
 * list; killed tweens and those taken over by a sequence are passed over and later removed by
 * Compact. Callbacks may add or kill tweens during a pass, so removal waits until the pass is
 * over.
 */
#include "engine/tween/TweenManager.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace {

struct State {
    State() { tweens.reserve(128); }
    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    bool updating = false;
};

State& S() {
    static State state;
    return state;
}

// Closes the gaps in place and keeps the order: with A killed, [A, B, C] becomes [B, C]. Must not
// run during Update's pass, whose indices it would shift.
void Compact() {
    auto& tweens = S().tweens;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i]->killed && !tweens[i]->inSequence) {
            if (kept != i) tweens[kept] = std::move(tweens[i]);
            ++kept;
        }
    }
    tweens.resize(kept);
}

}  // namespace

void TweenManager::Add(std::shared_ptr<Detail::TweenCore> tween) { S().tweens.push_back(std::move(tween)); }

void TweenManager::Update() {
    State& s = S();
    // A callback that calls Update gets no nested pass, which would advance tweens twice in a
    // frame.
    if (s.updating) return;
    s.updating = true;
    // Tweens created by callbacks during this pass start next frame.
    const std::size_t count = s.tweens.size();
    // Goes by index because a callback's Add may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Detail::TweenCore* tween = s.tweens[i].get();
        if (tween->killed || tween->inSequence) continue;
        tween->Advance(tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    s.updating = false;
    Compact();
}

// Uses the transform's own address, the same key the transform factories store.
int TweenManager::KillTweensOf(const Transform& transform, bool complete) {
    return KillTweensOf(static_cast<const void*>(&transform), complete);
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    return KillTweensOf(static_cast<const void*>(&target), complete);
}

int TweenManager::KillTweensOf(const void* targetId, bool complete) {
    // Tweens made from plain getters and setters have a null id and would all match.
    if (targetId == nullptr) return 0;
    auto& tweens = S().tweens;
    int killed = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        Detail::TweenCore* tween = tweens[i].get();
        if (tween->killed || tween->inSequence || tween->targetId != targetId) continue;
        tween->Kill(complete);
        ++killed;
    }
    // During a pass the killed entries stay in place; Update compacts them at its end.
    if (!S().updating) Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    auto& tweens = S().tweens;
    int killed = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->killed || tweens[i]->inSequence) continue;
        tweens[i]->Kill(complete);
        ++killed;
    }
    if (!S().updating) Compact();
    return killed;
}

// Paused tweens and completed ones kept alive count too.
std::size_t TweenManager::ActiveCount() {
    std::size_t count = 0;
    for (const auto& tween : S().tweens) count += (!tween->killed && !tween->inSequence) ? 1 : 0;
    return count;
}

void TweenManager::ResetForTests() {
    // Handles still held elsewhere then see a dead tween and ignore further control calls.
    for (auto& tween : S().tweens) tween->killed = true;
    S().tweens.clear();
}

}  // namespace Engine
