/*
 * Frees the seat on entry, then counts down to the flag that marks the guest for removal.
 */
#include "gameplay/guests/states/GuestMovingOutState.h"

#include "engine/time/Time.h"
#include "gameplay/guests/StageGuestsRoomController.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

void GuestMovingOutState::OnEnter() {
    _stateTime = LeaveDelay;
    // ReleaseSeat needs the seat, so the guest's pointer is cleared only afterwards.
    _context.RoomController.ReleaseSeat(RequiredSeat());
    _model->Seat = nullptr;
}

void GuestMovingOutState::OnUpdate() {
    _stateTime -= Engine::Time::DeltaTime();
    if (_stateTime <= 0.0f) _model->IsReadyForDestroy = true;
}

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
