#pragma once

#include <cstdint>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
#include "tools/delegates/Delegate.h"

namespace Velto::Tools::Time {

// Calls its callbacks once a second of scaled time; the repeat routine runs
// exactly while there is at least one callback.
class SecondsPulse {
public:
    using Callback = Delegate<void()>;

    // Registering a callback equal to one already present changes nothing.
    static void RegisterRepeatCallback(const Callback& callback);
    static void UnregisterRepeatCallback(const Callback& callback);

    static bool IsRunning();
    // Drops every callback and stops the routine (tests, fresh starts).
    static void Reset();

private:
    static void Pulse();
    static bool Has(const Callback& callback);

    static inline std::vector<Callback> Callbacks;
    static inline Engine::RoutineHandle _secondRoutine;
    static inline std::uint64_t _removals = 0;
};

}  // namespace Velto::Tools::Time
