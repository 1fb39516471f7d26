#pragma once

namespace Engine {

// Front-end that drives the frame loop: the headless backend steps a fixed
// time; the SDL backend opens a window and presents frames.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    // Runs at most one frame (none while the application is paused); false
    // when the application should stop.
    virtual bool Step() = 0;
    // Game time advanced by the frames run so far.
    virtual double ElapsedSeconds() const = 0;
    // Frames run so far.
    virtual long long Frames() const = 0;
    // The real clock moves on by `seconds` without a frame, as while the
    // application is in the background. A backend on the wall clock sees
    // that time pass by itself.
    virtual void AdvanceRealtime(double /*seconds*/) {}
    // The application is in the background now (a minimised window): its
    // pause has been delivered already.
    virtual bool IsPaused() const { return false; }
};

}  // namespace Engine
