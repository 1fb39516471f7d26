/*
 * Keeps a seated guest waiting until the room controller grants it a dish, and runs a chef damage
 * timer meanwhile. The claimed dish lands in the model, which is what lets the state exit, and its
 * view is then moved to the guest's seat.
 */
#include "gameplay/guests/states/GuestWaitingDishState.h"

#include "balance/BalanceModel.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "core/services/SL.h"
#include "gameplay/GameConstants.h"
#include "gameplay/chefhealth/ChefHealthDamageController.h"
#include "gameplay/guests/StageGuestsRoomController.h"
#include "gameplay/guests/views/StageGuestViewController.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

namespace {

const Models::GuestDiscontent* DishDiscontent() {
    const auto* config = Services::SL::Resolve<BalanceModel>().StageGuestConfig;
    return config != nullptr ? config->WaitingDishDiscontent() : nullptr;
}

}  // namespace

GuestWaitingDishState::GuestWaitingDishState(const GuestStateContext& context)
    : _context(context), _discontentData(DishDiscontent()) {}

void GuestWaitingDishState::OnEnter() {
    _context.ViewController.SetRandomAnimation(GameConstants::GuestWaitingDishAnimationsCount, _model->Info());
    // Restarts the first delay on each entry, so time left on the timer from an earlier wait does
    // not carry over.
    if (_discontentData != nullptr) _context.ChefHealthDamageController.ResetFirstDelay(*_discontentData, _chefDamageTimer);
}

void GuestWaitingDishState::OnUpdate() {
    // Runs before the claim, so the frame in which a dish is obtained still counts as waiting.
    if (_discontentData != nullptr) _context.ChefHealthDamageController.Update(*_discontentData, _chefDamageTimer);
    Data::StageGuestSeatModel& seat = RequiredSeat();
    // Success has to leave _model->Dish set, since the next line dereferences it and CanExitState
    // tests it.
    if (_context.RoomController.TryClaimDish(seat, _model->Dish)) {
        _context.ViewController.TeleportDishToSeat(*_model->Dish, seat.Info());
    }
}

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
