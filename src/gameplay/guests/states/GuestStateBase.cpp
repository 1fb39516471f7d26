/*
 * Wraps a state's hooks so that the guest model is attached before OnEnter and detached after
 * OnExit.
 */
#include "gameplay/guests/states/GuestStateBase.h"

#include <stdexcept>

namespace Game::Systems::Stage::Guests::StateMachine {

void GuestStateBase::Enter(void* stateData) {
    // The cast checks nothing: stateData must be null or point to a StageGuestModel.
    _model = static_cast<Data::StageGuestModel*>(stateData);
    if (_model != nullptr) _model->StateType = StateType();
    OnEnter();
}

void GuestStateBase::Exit() {
    OnExit();
    _model = nullptr;
}

Data::StageGuestSeatModel& GuestStateBase::RequiredSeat() const {
    if (_model == nullptr || _model->Seat == nullptr) throw std::logic_error("");
    return *_model->Seat;
}

}  // namespace Game::Systems::Stage::Guests::StateMachine
