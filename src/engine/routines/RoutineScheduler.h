#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/routines/Routine.h"

namespace Engine {

class Component;

// Identifies a started routine; empty when the start failed.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs routines and resumes task coroutines, once per frame in
// FramePhase::Routines. Main thread only.
class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait. With an owner, the
    // routine stops when the owner is destroyed or its object is no longer
    // active in the hierarchy (checked at every poll); an owner that is
    // inactive already refuses the start.
    static RoutineHandle Start(Routine routine, Component* owner = nullptr);
    static RoutineHandle Start(Routine routine, Component& owner) { return Start(std::move(routine), &owner); }

    // Destroys the routine's frame; a routine may stop itself. Unknown or
    // finished handles are ignored.
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);
    static void StopAll();
    static void StopAllOwnedBy(const Component* owner);
    static std::size_t RunningCount();

    // The per-frame poll: task continuations, then routines whose wait is
    // over, then task coroutines parked on frame waits.
    static void Tick();

    // Stops everything and drops suspended task coroutines (tests).
    static void ResetForTests();
};

}  // namespace Engine
