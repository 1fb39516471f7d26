#pragma once

#include <memory>
#include <unordered_map>

#include "core/statemachine/IState.h"
#include "core/statemachine/IStatesFactory.h"

namespace Game::Common::StateMachine {

// Runs integer-keyed states made once by a factory. Idle (no current state)
// after construction and after AbortCurrentState.
class StateMachineBase {
public:
    // Throws std::invalid_argument when two states share an id.
    explicit StateMachineBase(IStatesFactory& statesFactory);
    StateMachineBase(const StateMachineBase&) = delete;
    StateMachineBase& operator=(const StateMachineBase&) = delete;
    StateMachineBase(StateMachineBase&&) = default;
    StateMachineBase& operator=(StateMachineBase&&) = default;

    void* StateData() const { return _stateData; }
    void SetStateData(void* stateData) { _stateData = stateData; }

    // Exit of the current state, then Enter of the new one; an unknown id is
    // logged and changes nothing.
    void ChangeState(int stateId);
    // One step of the current state, then at most one transition. Does
    // nothing while idle.
    void Update();
    void AbortCurrentState();

    IState* CurrentState() const { return _currentState; }

private:
    std::unordered_map<int, std::unique_ptr<IState>> _statesById;
    IState* _currentState = nullptr;
    void* _stateData = nullptr;
};

}  // namespace Game::Common::StateMachine
