#include "tools/time/SecondsPulse.h"

#include <algorithm>

#include "tools/routines/RoutineRunner.h"

namespace Velto::Tools::Time {

using Routines::RoutineRunner;

void SecondsPulse::RegisterRepeatCallback(const Callback& callback) {
    if (callback && !Has(callback)) {
        Callbacks.push_back(callback);
    }
    // A routine lost with its runner (scene reset) is started again.
    if (!Callbacks.empty() && !IsRunning()) {
        _secondRoutine = RoutineRunner::RepeatEverySeconds(1.0f, &SecondsPulse::Pulse);
    }
}

void SecondsPulse::UnregisterRepeatCallback(const Callback& callback) {
    const auto it = std::find(Callbacks.begin(), Callbacks.end(), callback);
    if (it == Callbacks.end()) {
        return;
    }
    Callbacks.erase(it);
    ++_removals;
    if (Callbacks.empty() && _secondRoutine) {
        RoutineRunner::Stop(_secondRoutine);
        _secondRoutine = {};
    }
}

bool SecondsPulse::IsRunning() {
    return _secondRoutine && Engine::RoutineScheduler::IsRunning(_secondRoutine);
}

void SecondsPulse::Reset() {
    if (_secondRoutine) {
        RoutineRunner::Stop(_secondRoutine);
    }
    _secondRoutine = {};
    Callbacks.clear();
    ++_removals;
}

void SecondsPulse::Pulse() {
    // A copy, so callbacks may register or unregister; one removed meanwhile
    // is skipped, as its object may already be gone.
    const std::vector<Callback> callbacks = Callbacks;
    const std::uint64_t removalsBefore = _removals;
    for (const Callback& callback : callbacks) {
        if (_removals == removalsBefore || Has(callback)) {
            callback();
        }
    }
}

bool SecondsPulse::Has(const Callback& callback) {
    return std::find(Callbacks.begin(), Callbacks.end(), callback) != Callbacks.end();
}

}  // namespace Velto::Tools::Time
