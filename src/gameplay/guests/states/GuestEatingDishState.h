/*
 * Decides from the guest's health where eating leads: to MovingOut at zero or below, otherwise
 * back to WaitingDish for another dish.
 */
#pragma once

#include "gameplay/guests/states/GuestStateBase.h"
#include "gameplay/guests/states/GuestStatesFactory.h"

namespace Game {
class BalanceModel;
}

namespace Game::Systems::Stage::Guests::StateMachine::States {

// Eats one dish; a satisfied guest pays on leaving this state.
class GuestEatingDishState final : public GuestStateBase {
public:
    explicit GuestEatingDishState(const GuestStateContext& context);

    Data::StageGuestStateType StateType() const override { return Data::StageGuestStateType::EatingDish; }
    Data::StageGuestStateType NextStateType() const override {
        return IsSatisfied() ? Data::StageGuestStateType::MovingOut : Data::StageGuestStateType::WaitingDish;
    }
    // With health 5 and dishes of damage 3, the first dish leaves 2 and leads to WaitingDish, the
    // second leaves −1 and leads to MovingOut.
    bool CanExitState() const override { return _model != nullptr && (IsSatisfied() || _model->Dish == nullptr); }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    // A null model counts as unsatisfied. Exit clears the model only after OnExit, so the payment
    // check there still sees the guest.
    bool IsSatisfied() const { return _model != nullptr && _model->Health <= 0.0f; }

    const GuestStateContext& _context;
    BalanceModel& _balanceModel;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
