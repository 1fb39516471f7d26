/*
 * Drives listeners once per frame update from static state shared by all callers. Adding the first
 * listener subscribes Step and starts the clock, and removing the last one unsubscribes it. Step
 * measures the elapsed time and hands the same delta to the listeners.
 */
#include "tools/time/RealTimeTicker.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "tools/events/AppEventsObserver.h"

namespace Velto::Tools::Time {

using Events::AppEventsObserver;

void RealTimeTicker::AddListener(const TickDelegate& listener) {
    if (!listener || HasListener(listener)) {
        return;
    }
    // The clock restarts with the first listener, so idle time is not delivered as one huge delta.
    // A listener joining later gets the time since the last Step, even if it joined midway.
    if (TickListeners().empty()) {
        _updateSubscription = AppEventsObserver::Instance().UpdateEvent.Add(&RealTimeTicker::Step);
        _realtimeSinceStartup = Engine::Time::RealtimeSinceStartup();
    }
    TickListeners().push_back(listener);
}

void RealTimeTicker::RemoveListener(const TickDelegate& listener) {
    const auto it = std::find(TickListeners().begin(), TickListeners().end(), listener);
    if (it == TickListeners().end()) {
        return;
    }
    TickListeners().erase(it);
    ++_removals;
    if (TickListeners().empty()) {
        AppEventsObserver::Instance().UpdateEvent.Remove(_updateSubscription);
        _updateSubscription = 0;
    }
}

bool RealTimeTicker::HasListener(const TickDelegate& listener) {
    return std::find(TickListeners().begin(), TickListeners().end(), listener) != TickListeners().end();
}

void RealTimeTicker::Reset() {
    if (_updateSubscription != 0 && AppEventsObserver::HasInstance()) {
        AppEventsObserver::Instance().UpdateEvent.Remove(_updateSubscription);
    }
    _updateSubscription = 0;
    TickListeners().clear();
    ++_removals;
}

void RealTimeTicker::Step() {
    const double now = Engine::Time::RealtimeSinceStartup();
    const auto delta = static_cast<float>(now - _realtimeSinceStartup);
    _realtimeSinceStartup = now;
    // Walk a copy so listeners may add or remove listeners; one removed
    // meanwhile is skipped, as its object may already be gone.
    // The copy reuses one buffer, so a steady frame allocates nothing.
    static auto* snapshot = new std::vector<TickDelegate>();
    snapshot->assign(TickListeners().begin(), TickListeners().end());
    // While the counter is unchanged no search is needed; after a removal each remaining entry
    // costs a linear lookup. Listeners added during the walk are not in the copy and first tick on
    // the next Step.
    const std::uint64_t removalsBefore = _removals;
    for (const TickDelegate& listener : *snapshot) {
        if (_removals == removalsBefore || HasListener(listener)) {
            listener(delta);
        }
    }
    snapshot->clear();
}

}  // namespace Velto::Tools::Time
