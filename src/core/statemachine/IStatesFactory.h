#pragma once

#include <memory>
#include <vector>

#include "core/statemachine/IState.h"

namespace Game::Common::StateMachine {

// Makes new state objects on every call, so that states may keep per-machine
// data in their own fields.
class IStatesFactory {
public:
    virtual ~IStatesFactory() = default;
    virtual std::vector<std::unique_ptr<IState>> GetAvailableStates() = 0;
};

}  // namespace Game::Common::StateMachine
