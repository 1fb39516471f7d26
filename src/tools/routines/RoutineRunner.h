#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "tools/singletons/PersistentComponentSingleton.h"

namespace Velto::Tools::Routines {

// Delayed and repeated callbacks for code that is not a scene component.
// The runner is a persistent component created on first use; its routines
// stop with it. Once it has been destroyed nothing starts any more and every
// start returns an empty handle.
class RoutineRunner : public PersistentComponentSingleton<RoutineRunner> {
public:
    using Callback = std::function<void()>;

    // Once, after `delay` seconds of scaled game time.
    static Engine::RoutineHandle WaitForSeconds(float delay, Callback callback);
    // Once, after `delay` seconds of real time.
    static Engine::RoutineHandle WaitForSecondsRealtime(float delay, Callback callback);
    // After every `repeatDelay` seconds of scaled time, forever.
    static Engine::RoutineHandle RepeatEverySeconds(float repeatDelay, Callback repeatCallback);
    // After every `repeatDelay` seconds of real time, forever.
    static Engine::RoutineHandle RepeatEverySecondsRealtime(float repeatDelay, Callback repeatCallback);
    // Runs any routine on the runner.
    static Engine::RoutineHandle Start(Engine::Routine routine);

    static void Stop(Engine::RoutineHandle handle);

    static bool IsDestroyed() { return _isDestroyed; }
    // Allows a new runner after a full reset of the scenes (tests).
    static void ResetForTests() { _isDestroyed = false; }

protected:
    void OnDestroy() override;

private:
    static RoutineRunner* Runner();

    static inline bool _isDestroyed = false;
};

}  // namespace Velto::Tools::Routines
