#pragma once

#include <chrono>
#include <cstdint>

namespace Game {

// The device's wall clock, for resources that restore at local midnight.
class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using NowFunction = TimePoint (*)();

    static TimePoint Now() { return _now != nullptr ? _now() : std::chrono::system_clock::now(); }

    // Whole seconds (truncated) from now until the next local midnight.
    static std::int32_t SecondsUntilNextMidnight();

    // Replaces the clock (tests); nullptr restores the system clock.
    static void SetNowFunction(NowFunction now) { _now = now; }

private:
    static inline NowFunction _now = nullptr;
};

}  // namespace Game
