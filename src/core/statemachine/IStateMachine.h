/*
 * Interface for driving a state machine by integer state ids, with its data passed as an untyped
 * pointer.
 */
#pragma once

namespace Game::Common::StateMachine {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Update() = 0;
    virtual void SetStateData(void* stateData) = 0;
    virtual void ChangeState(int stateId) = 0;
};

}  // namespace Game::Common::StateMachine
