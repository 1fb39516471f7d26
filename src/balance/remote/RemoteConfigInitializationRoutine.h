#pragma once

#include <memory>

#include "engine/routines/CustomYieldInstruction.h"

namespace Game {

// Wait object for the start-up: constructing it starts the config client,
// and it stops waiting once the client has reported ready.
class RemoteConfigInitializationRoutine : public Engine::CustomYieldInstruction {
public:
    RemoteConfigInitializationRoutine();

    bool keepWaiting() const override { return !*_isComplete; }

private:
    // Shared with the completion handler, which may outlive this object.
    std::shared_ptr<bool> _isComplete = std::make_shared<bool>(false);
};

}  // namespace Game
