#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/FramePhase.h"

namespace Engine {

class Backend;

// Runs frames in the order of FramePhase; each phase's handlers run in
// registration order. The engine's own modules (input, asset loading, HTTP,
// routines, tweens, agents, animators, effects) are registered first, once,
// when the loop is first used, in the order of EngineModules.
class FrameLoop {
public:
    using Handler = std::function<void()>;
    // Returns a token for RemoveHandler.
    static int AddHandler(FramePhase phase, Handler handler);
    static void RemoveHandler(int token);
    // The names of a phase's handlers in run order: the engine modules' names,
    // "" for every other handler (diagnostics, tests).
    static std::vector<std::string> HandlerNames(FramePhase phase);

    // Listeners for every fixed step (after components' FixedUpdate).
    static int AddFixedStepListener(Handler handler);

    // Application events for code that is not a component (after the
    // components' own callbacks). Removed with RemoveHandler.
    using FlagHandler = std::function<void(bool)>;
    static int AddPauseListener(FlagHandler handler);
    static int AddFocusListener(FlagHandler handler);
    static int AddQuitListener(Handler handler);

    // One frame advancing `unscaledDelta` seconds; realtimeNow is the real
    // clock (the simulated clock in headless runs).
    static void RunFrame(float unscaledDelta, double realtimeNow);

    // Application events, queued by the backend and delivered in the Input phase.
    static void QueuePause(bool paused);
    static void QueueFocus(bool hasFocus);
    static void QueueQuit();
    // Delivers an application event at once (end of a run, outside a frame).
    static void DeliverPause(bool paused);
    static void DeliverFocus(bool hasFocus);
    static void DeliverQuit();

    static bool QuitRequested();
    static void RequestQuit();

    // Clears handlers' state, scenes, time (tests).
    static void ResetForTests();
};

}  // namespace Engine
