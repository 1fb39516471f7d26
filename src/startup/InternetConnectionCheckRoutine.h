#pragma once

#include <memory>

#include "engine/routines/CustomYieldInstruction.h"

namespace Game {

// Wait object for the start-up: constructing it starts the connectivity
// probe, and it stops waiting once the probe has answered, whatever the
// answer, or once the probe's time-out has passed on the frame clock, so a
// probe that hangs never holds the start-up longer than that.
class InternetConnectionCheckRoutine : public Engine::CustomYieldInstruction {
public:
    // Seconds to wait: the environment variable, else the stored setting,
    // else the probe's own time-out. Tests make it short.
    static constexpr const char* TimeoutEnvironment = "BISTRO_PROBE_TIMEOUT";
    static constexpr const char* TimeoutSettingKey = "InternetProbeTimeout";
    static double WaitTimeout();

    InternetConnectionCheckRoutine();

    bool keepWaiting() const override;

private:
    // Shared with the probe's listener, which is never removed.
    std::shared_ptr<bool> _isComplete = std::make_shared<bool>(false);
    double _timeout = 0.0;
    double _deadline = 0.0;
};

}  // namespace Game
