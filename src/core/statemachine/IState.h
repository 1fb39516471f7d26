#pragma once

namespace Game::Common::StateMachine {

// One state of a machine, filed under StateId. The state data is opaque to
// the machine and handed to every state on Enter.
class IState {
public:
    virtual ~IState() = default;

    virtual int StateId() const = 0;
    // Read only when CanExitState is true.
    virtual int NextStateId() const = 0;
    virtual bool CanExitState() const = 0;
    virtual void Enter(void* stateData) = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    // Forced leaving when the owner tears the machine down; Exit is not called.
    virtual void Abort() = 0;
};

}  // namespace Game::Common::StateMachine
