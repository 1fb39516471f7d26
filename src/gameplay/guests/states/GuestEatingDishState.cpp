/*
 * Counts down the eating time of one dish, then takes its damage off the guest's health and
 * discards it. The state can be left once the dish is gone or the health is used up, and OnExit
 * pays the reward only in the second case.
 */
#include "gameplay/guests/states/GuestEatingDishState.h"

#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "balance/BalanceModel.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "core/services/SL.h"
#include "engine/time/Time.h"
#include "gameplay/guests/StageGuestRewardController.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "tools/log/Log.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

using Velto::Tools::Log::Log;

GuestEatingDishState::GuestEatingDishState(const GuestStateContext& context)
    : _context(context), _balanceModel(Services::SL::Resolve<BalanceModel>()) {}

void GuestEatingDishState::OnEnter() {
    const auto* config = _balanceModel.StageGuestConfig;
    // Restarted for each dish; with no config it is 0, so the dish is finished on the first
    // update.
    _model->EatingCooldown = config != nullptr ? config->EatingCooldown : 0.0f;
}

void GuestEatingDishState::OnUpdate() {
    // An eaten dish leaves a null pointer, which keeps later updates from applying damage again.
    if (_model->Dish == nullptr) return;
    _model->EatingCooldown -= Engine::Time::DeltaTime();
    // A cooldown of 1.0 with frames of 0.4 s runs 0.6, 0.2, −0.2, so the dish is finished on the
    // third update.
    if (_model->EatingCooldown > 0.0f) return;
    const Dish::DishModel& dish = *_model->Dish;
    _model->Health -= dish.Damage;
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "Guest Damage: {0}; Critical: {1}", dish.Damage,
                   dish.IsCritical ? "True" : "False");
    Log::Info("StageGuestController", std::string_view(line.data(), line.size()));
    _context.ViewController.ShowDamageText(dish.Damage, _model->Info());
    _context.ViewController.DestroyDishView(dish);
    // Reset comes last because the reference above points into this dish and the view calls still
    // use it.
    _model->Dish.reset();
}

void GuestEatingDishState::OnExit() {
    // Paid while the guest still has its seat, for the reward's effect.
    if (IsSatisfied()) _context.RewardController.GiveReward(_model->Info());
}

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
