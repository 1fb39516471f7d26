#pragma once

#include <chrono>

#include "engine/loop/Backend.h"

namespace Engine {

// Fixed step of 1/fps seconds; as fast as possible, or `speed` times real time
// when speed > 0. Real time is the simulated clock: the frames' steps plus the
// time spent in the background (AdvanceRealtime).
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int fps, double speed);
    bool Init() override;
    void Shutdown() override;
    bool Step() override;
    double ElapsedSeconds() const override { return _elapsed; }
    long long Frames() const override { return _frames; }
    float StepSeconds() const { return _step; }
    // The real clock moves on by `seconds` without a frame, as it does while
    // the application is in the background; the next frame reads it. No
    // waiting, whatever the speed.
    void AdvanceRealtime(double seconds) override;

private:
    float _step;
    double _speed;
    double _elapsed = 0.0;
    long long _frames = 0;
    double _background = 0.0;
    std::chrono::steady_clock::time_point _start{};
};

}  // namespace Engine
