#pragma once

#include "engine/loop/FrameLoop.h"

namespace ToolsTests {

// Runs frames of a fixed step on the engine's loop, real time included.
class FrameDriver {
public:
    void Run(int frames, float step = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            _now += step;
            Engine::FrameLoop::RunFrame(step, _now);
        }
    }
    double Now() const { return _now; }

private:
    double _now = 0.0;
};

}  // namespace ToolsTests
