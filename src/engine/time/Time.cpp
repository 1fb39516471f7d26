/*
 * Advances the frame clock once per BeginFrame, in scaled and unscaled seconds, and Reset puts it
 * back to its start values.
 */
#include "engine/time/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta, double realtimeNow) {
    // A clock that ran backwards adds no time.
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    _unscaledDeltaTime = unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    _realtime = realtimeNow;
    ++_frameCount;
    _inFixedStep = false;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _timeScale = 1.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _realtime = 0.0;
    _frameCount = 0;
    _inFixedStep = false;
}

}  // namespace Engine
