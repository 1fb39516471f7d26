#pragma once

#include <cstdint>

namespace Engine {

// Frame clock. In headless runs real time is the simulated clock, so runs are
// reproducible. Written only by the frame loop.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;

    // Inside a fixed step this is the step itself: steps are taken every
    // 0.02 s of scaled time.
    static float DeltaTime() { return _inFixedStep ? FixedDeltaTime : _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled seconds since start-up.
    static double TimeSinceStartup() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static double RealtimeSinceStartup() { return _realtime; }
    static std::int64_t FrameCount() { return _frameCount; }
    static bool InFixedStep() { return _inFixedStep; }

    // Frame loop only.
    static void BeginFrame(float unscaledDelta, double realtimeNow);
    static void SetInFixedStep(bool inStep) { _inFixedStep = inStep; }
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _timeScale = 1.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _realtime = 0.0;
    static inline std::int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace Engine
