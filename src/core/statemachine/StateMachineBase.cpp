/*
 * Runs one state at a time out of a map filled once in the constructor. Update steps the current
 * state and then asks it whether and where to go; ChangeState does the switch, and
 * AbortCurrentState leaves the machine idle.
 */
#include "core/statemachine/StateMachineBase.h"

#include <fmt/format.h>

#include <stdexcept>

#include "tools/log/Log.h"

namespace Game::Common::StateMachine {

StateMachineBase::StateMachineBase(IStatesFactory& statesFactory) {
    for (auto& state : statesFactory.GetAvailableStates()) {
        // Read before the pointer is moved into the map, because the error message still needs it.
        const int id = state->StateId();
        if (!_statesById.emplace(id, std::move(state)).second) {
            throw std::invalid_argument(fmt::format("A state with id {0} has already been added", id));
        }
    }
}

void StateMachineBase::ChangeState(int stateId) {
    auto it = _statesById.find(stateId);
    if (it == _statesById.end()) {
        Velto::Tools::Log::Log::Error(this, fmt::format("There is no state with id \"{0}\"", stateId));
        return;
    }
    if (_currentState != nullptr) {
        _currentState->Exit();
    }
    // Switched before Enter, so CurrentState already gives the new state while Enter runs.
    // Changing to the current id is a full Exit and Enter.
    _currentState = it->second.get();
    _currentState->Enter(_stateData);
}

void StateMachineBase::Update() {
    if (_currentState == nullptr) {
        return;
    }
    _currentState->Update();
    // The state's own Update may have aborted the machine.
    if (_currentState != nullptr && _currentState->CanExitState()) {
        ChangeState(_currentState->NextStateId());
    }
}

void StateMachineBase::AbortCurrentState() {
    if (_currentState != nullptr) {
        _currentState->Abort();
    }
    _currentState = nullptr;
}

}  // namespace Game::Common::StateMachine
