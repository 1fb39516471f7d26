/*
 * Ends a guest's visit: no exit is ever allowed, so completion is signalled through the model's
 * IsReadyForDestroy flag instead.
 */
#pragma once

#include "gameplay/guests/states/GuestStateBase.h"
#include "gameplay/guests/states/GuestStatesFactory.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

// Frees the seat and, after LeaveDelay seconds, is ready to be removed.
class GuestMovingOutState final : public GuestStateBase {
public:
    // With frames of 0.2 s the flag is set on the third update, when 0.5 − 0.6 falls below zero.
    static constexpr float LeaveDelay = 0.5f;

    explicit GuestMovingOutState(const GuestStateContext& context) : _context(context) {}

    Data::StageGuestStateType StateType() const override { return Data::StageGuestStateType::MovingOut; }
    // Names itself because nothing follows.
    Data::StageGuestStateType NextStateType() const override { return Data::StageGuestStateType::MovingOut; }
    bool CanExitState() const override { return false; }

protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    const GuestStateContext& _context;
    float _stateTime = 0.0f;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
