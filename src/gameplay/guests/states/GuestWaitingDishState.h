/*
 * Declares the state between sitting down with no dish and eating one; the dish pointer in the
 * guest's model is its only exit condition.
 */
#pragma once

#include "gameplay/guests/states/GuestStateBase.h"
#include "gameplay/guests/states/GuestStatesFactory.h"
#include "tools/time/Timer.h"

namespace Models {
class GuestDiscontent;
}

namespace Game::Systems::Stage::Guests::StateMachine::States {

// Seated: takes the newest dish of its table. Hurts the chef while it waits.
class GuestWaitingDishState final : public GuestStateBase {
public:
    explicit GuestWaitingDishState(const GuestStateContext& context);

    Data::StageGuestStateType StateType() const override { return Data::StageGuestStateType::WaitingDish; }
    Data::StageGuestStateType NextStateType() const override { return Data::StageGuestStateType::EatingDish; }
    bool CanExitState() const override { return _model != nullptr && _model->Dish != nullptr; }

protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    // Refers to the context inside the factory that made this state, so that factory must outlive
    // it.
    const GuestStateContext& _context;
    // Null when there is no guest config or it has no such entry; waiting then costs the chef
    // nothing.
    const Models::GuestDiscontent* _discontentData;
    Common::Timer _chefDamageTimer;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
