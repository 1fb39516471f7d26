/*
 * Runs frames on a simulated clock: Step adds one fixed step, runs the frame and, when a speed
 * above zero is set, sleeps until that frame is due. Init comes first, because it zeroes the clock
 * and takes the start time.
 */
#include "engine/loop/HeadlessBackend.h"

#include <stdexcept>
#include <thread>

#include "engine/loop/FrameLoop.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(int fps, double speed) : _step(0.0f), _speed(speed) {
    if (fps <= 0) throw std::invalid_argument("frames per second must be positive");
    _step = 1.0f / static_cast<float>(fps);
}

bool HeadlessBackend::Init() {
    _elapsed = 0.0;
    _frames = 0;
    _background = 0.0;
    _start = std::chrono::steady_clock::now();
    return true;
}

void HeadlessBackend::Shutdown() {}

void HeadlessBackend::AdvanceRealtime(double seconds) {
    if (seconds > 0.0) _background += seconds;
}

bool HeadlessBackend::Step() {
    // The simulated clock is the real clock, so a run does not depend on the machine.
    _elapsed += _step;
    FrameLoop::RunFrame(_step, _elapsed + _background);
    ++_frames;
    if (_speed > 0.0) {
        // Counted from _start, so oversleeping does not add up: at speed 2, the frame at 1.0 s is
        // due 0.5 s after Init.
        const auto due = _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(_elapsed / _speed));
        std::this_thread::sleep_until(due);
    }
    return !FrameLoop::QuitRequested();
}

}  // namespace Engine
