/*
 * Wraps callbacks in coroutines and runs them on one persistent component. The timed methods build
 * a waiting or repeating routine and pass it to Start, which gets the runner and hands both to the
 * engine's scheduler. A static flag, set when the runner is destroyed, turns later calls into
 * no-ops.
 */
#include "tools/routines/RoutineRunner.h"

#include <utility>

namespace Velto::Tools::Routines {

namespace {

// Both parameters are taken by value because the coroutine outlives the call that created it.
template <class Wait>
Engine::Routine WaitRoutine(Wait wait, RoutineRunner::Callback callback) {
    co_await wait;
    if (callback) {
        callback();
    }
}

template <class Wait>
Engine::Routine RepeatRoutine(Wait wait, RoutineRunner::Callback callback) {
    // The wait comes first and begins anew after the callback returns, so a delay of 2 gives the
    // first call after about 2 seconds, not at once. The loop has no exit of its own; it ends
    // through Stop or with the runner.
    for (;;) {
        co_await wait;
        if (callback) {
            callback();
        }
    }
}

}  // namespace

RoutineRunner* RoutineRunner::Runner() {
    // The flag is tested first because Instance creates a runner when there is none, which must
    // not happen after destruction.
    return _isDestroyed ? nullptr : Instance();
}

Engine::RoutineHandle RoutineRunner::Start(Engine::Routine routine) {
    RoutineRunner* runner = Runner();
    if (runner == nullptr) {
        return {};
    }
    return Engine::RoutineScheduler::Start(std::move(routine), runner);
}

Engine::RoutineHandle RoutineRunner::WaitForSeconds(float delay, Callback callback) {
    // Returning here avoids building a routine that Start would only drop.
    if (_isDestroyed) {
        return {};
    }
    return Start(WaitRoutine(Engine::WaitForSeconds{delay}, std::move(callback)));
}

Engine::RoutineHandle RoutineRunner::WaitForSecondsRealtime(float delay, Callback callback) {
    if (_isDestroyed) {
        return {};
    }
    return Start(WaitRoutine(Engine::WaitForSecondsRealtime{delay}, std::move(callback)));
}

Engine::RoutineHandle RoutineRunner::RepeatEverySeconds(float repeatDelay, Callback repeatCallback) {
    if (_isDestroyed) {
        return {};
    }
    return Start(RepeatRoutine(Engine::WaitForSeconds{repeatDelay}, std::move(repeatCallback)));
}

Engine::RoutineHandle RoutineRunner::RepeatEverySecondsRealtime(float repeatDelay, Callback repeatCallback) {
    if (_isDestroyed) {
        return {};
    }
    return Start(RepeatRoutine(Engine::WaitForSecondsRealtime{repeatDelay}, std::move(repeatCallback)));
}

void RoutineRunner::Stop(Engine::RoutineHandle handle) {
    if (_isDestroyed) {
        return;
    }
    Engine::RoutineScheduler::Stop(handle);
}

void RoutineRunner::OnDestroy() {
    _isDestroyed = true;
}

}  // namespace Velto::Tools::Routines
