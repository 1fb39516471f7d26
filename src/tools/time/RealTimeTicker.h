#pragma once

#include <cstdint>
#include <vector>

#include "tools/delegates/CallbackList.h"
#include "tools/delegates/Delegate.h"
#include "tools/time/IRealTimeTicking.h"

namespace Velto::Tools::Time {

// Gives listeners the unscaled time since their previous tick, every frame.
// Subscribed to the frame update exactly while it has listeners.
class RealTimeTicker {
public:
    using TickDelegate = Delegate<void(float deltaRealTime)>;

    // Adding a listener equal to one already present changes nothing.
    static void AddListener(const TickDelegate& listener);
    static void RemoveListener(const TickDelegate& listener);
    static void AddListener(IRealTimeTicking* ticking) { AddListener(TickDelegate(ticking, &IRealTimeTicking::Tick)); }
    static void RemoveListener(IRealTimeTicking* ticking) {
        RemoveListener(TickDelegate(ticking, &IRealTimeTicking::Tick));
    }

    static bool HasListener(const TickDelegate& listener);
    static std::size_t ListenerCount() { return TickListeners().size(); }

    // Drops every listener and the frame subscription (tests, fresh starts).
    static void Reset();

private:
    static void Step();

    // Never destroyed: listeners may unsubscribe while statics are torn down.
    static std::vector<TickDelegate>& TickListeners() {
        static auto* listeners = new std::vector<TickDelegate>();
        return *listeners;
    }
    // Kept in double: a float clock loses milliseconds after a few hours.
    static inline double _realtimeSinceStartup = 0.0;
    static inline CallbackList<void()>::Token _updateSubscription = 0;
    static inline std::uint64_t _removals = 0;
};

}  // namespace Velto::Tools::Time
