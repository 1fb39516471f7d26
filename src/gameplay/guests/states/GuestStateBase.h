#pragma once

#include "core/statemachine/IState.h"
#include "gameplay/guests/StageGuestModel.h"
#include "gameplay/guests/StageGuestStateType.h"

namespace Game::Systems::Stage::Guests::StateMachine {

// Common base of the guest states: the state data is the guest's model.
class GuestStateBase : public Common::StateMachine::IState {
public:
    int StateId() const final { return static_cast<int>(StateType()); }
    int NextStateId() const final { return static_cast<int>(NextStateType()); }
    bool CanExitState() const override = 0;
    void Enter(void* stateData) final;
    void Update() final { OnUpdate(); }
    void Exit() final;
    void Abort() final { OnAbort(); }

    Data::StageGuestModel* Model() const { return _model; }

    virtual Data::StageGuestStateType StateType() const = 0;
    virtual Data::StageGuestStateType NextStateType() const = 0;

protected:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnAbort() {}

    // The seat a guest must have in this state; throws without one.
    Data::StageGuestSeatModel& RequiredSeat() const;

    Data::StageGuestModel* _model = nullptr;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine
