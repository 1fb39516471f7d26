/*
 * Lets a test run engine frames by hand, with console output off and the state of scheduler,
 * tweens and frame loop reset at both ends of its life. That state is global, so two live
 * instances would disturb each other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace EngineTests {

// Fresh engine state per test, frames on an explicit clock, and the error
// lines logged meanwhile.
class FrameStepper {
public:
    FrameStepper() {
        Reset();
        Engine::Debug::SetConsoleEnabled(false);
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~FrameStepper() {
        // The sink captures this, so it has to go before errors is destroyed.
        Engine::Debug::RemoveSink(_sink);
        Engine::Debug::SetConsoleEnabled(true);
        Reset();
    }
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    void Step(float unscaledDelta) {
        // The clock moves first, so the first Step(0.25f) runs its frame at time 0.25, not 0.
        _now += unscaledDelta;
        Engine::FrameLoop::RunFrame(unscaledDelta, _now);
    }
    void Steps(int count, float unscaledDelta) {
        for (int i = 0; i < count; ++i) Step(unscaledDelta);
    }

    std::vector<std::string> errors;

private:
    static void Reset() {
        Engine::RoutineScheduler::ResetForTests();
        Engine::TweenManager::ResetForTests();
        Engine::FrameLoop::ResetForTests();
    }

    double _now = 0.0;
    int _sink = 0;
};

}  // namespace EngineTests
