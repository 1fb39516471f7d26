/*
 * Makes one guest's full set of states, each constructed from the same factory context, so the
 * states share controllers while each is a separate object.
 */
#include "gameplay/guests/states/GuestStatesFactory.h"

#include "gameplay/guests/states/GuestEatingDishState.h"
#include "gameplay/guests/states/GuestMovingInState.h"
#include "gameplay/guests/states/GuestMovingOutState.h"
#include "gameplay/guests/states/GuestSittingDownState.h"
#include "gameplay/guests/states/GuestWaitingDishState.h"
#include "gameplay/guests/states/GuestWaitingSeatState.h"

namespace Game::Systems::Stage::Guests::StateMachine {

std::vector<std::unique_ptr<Common::StateMachine::IState>> GuestStatesFactory::GetAvailableStates() {
    using namespace States;
    std::vector<std::unique_ptr<Common::StateMachine::IState>> states;
    // Matches the six push_backs below and only spares reallocation; another state would still be
    // added correctly without changing it.
    states.reserve(6);
    // States are passed _context itself, not a copy, and those that store the reference must not
    // outlive this factory.
    states.push_back(std::make_unique<GuestWaitingSeatState>(_context));
    states.push_back(std::make_unique<GuestWaitingDishState>(_context));
    states.push_back(std::make_unique<GuestMovingInState>(_context));
    states.push_back(std::make_unique<GuestSittingDownState>(_context));
    states.push_back(std::make_unique<GuestEatingDishState>(_context));
    states.push_back(std::make_unique<GuestMovingOutState>(_context));
    return states;
}

}  // namespace Game::Systems::Stage::Guests::StateMachine
