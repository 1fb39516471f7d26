/*
 * Runs a boss fight as a sequence of small steps over one shared model. SetStage fills the model,
 * StartFight opens the gate that Update checks, and each Update moves dishes, time, chef damage
 * and eating forward. A null Dish in the model means the boss is waiting, a set one means it is
 * eating. Timeout, victory and cancelling all end in FinishFight, which expects Result to be set
 * already.
 */
#include "gameplay/boss/StageBossController.h"

#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "balance/BalanceModel.h"
#include "balance/models/StageBoss.h"
#include "balance/models/stage/BossData.h"
#include "balance/models/stage/StageBossConfig.h"
#include "core/math/GameMath.h"
#include "core/services/SL.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"
#include "gameplay/boss/views/StageBossViewController.h"
#include "gameplay/chefhealth/ChefHealthDamageController.h"
#include "gameplay/stage/StageSystemModel.h"
#include "tools/log/Log.h"

namespace Game::Systems::Stage::Boss {

using Velto::Tools::Log::Log;

namespace {

// Null without a boss config; the chef then takes no damage from waiting.
const Models::GuestDiscontent* BossDiscontent(const BalanceModel& balance) {
    return balance.StageBossConfig != nullptr ? balance.StageBossConfig->WaitingDishDiscontent() : nullptr;
}

}  // namespace

// Members are initialised in the header's order: the view controller must exist before the table
// and reward controllers that refer to it, and the balance model before the discontent lookup that
// reads it.
StageBossController::StageBossController(const StageSystemModel& stageSystemModel,
                                         const Game::Stage::ChefHealthDamageController& chefHealthDamageController)
    : _waitingDishKey(Engine::Animator::StringToHash("WaitingDish")),
      _eatingDishKey(Engine::Animator::StringToHash("EatingDish")),
      _disappearKey(Engine::Animator::StringToHash("Disappear")),
      _viewController(std::make_unique<StageBossViewController>()),
      _tableController(std::make_unique<StageBossTableController>(*_viewController)),
      _rewardController(std::make_unique<StageBossRewardController>(stageSystemModel, *_viewController)),
      _chefHealthDamageController(chefHealthDamageController),
      _balanceModel(Services::SL::Resolve<BalanceModel>()),
      _discontentData(BossDiscontent(_balanceModel)),
      _stageSystemModel(stageSystemModel) {}

// Defined here because the header only forward-declares the view controller, and unique_ptr needs
// the full type to delete it.
StageBossController::~StageBossController() = default;

// Stage 1 has exponent 0 and gets the default health; a default of 100 with factor 1.5 gives 225
// at stage 3. Without a config the health is 0.
int StageBossController::GetHealth(int stageNumber) const {
    const auto* config = _balanceModel.StageBossConfig;
    if (config == nullptr) return 0;
    return GameMath::RoundedCurve(static_cast<float>(config->HealthDefault), config->HealthFactor,
                                  static_cast<float>(stageNumber - 1));
}

// Prepares the numbers but leaves State and Result alone, so the fight begins only with
// StartFight().
void StageBossController::SetStage(int stageIndex) {
    const StageGameData* data = _stageSystemModel.GetStageData(stageIndex);
    if (data == nullptr) return;
    const Models::Stage::BossData* boss = data->Boss != nullptr ? data->Boss->Boss() : nullptr;
    // Stage data without a boss keeps the type set before.
    if (boss != nullptr) _model.Type = boss->BossType;
    _model.Dish.reset();
    _model.MaxHealth = GetHealth(stageIndex);
    _model.Health = static_cast<float>(_model.MaxHealth);
    const auto* config = _balanceModel.StageBossConfig;
    _model.MaxTime = config != nullptr ? config->TimeToEat : 0.0f;
    _model.Time = _model.MaxTime;
    if (_discontentData != nullptr) _chefHealthDamageController.ResetFirstDelay(*_discontentData, _model.ChefDamageTimer);
}

void StageBossController::SpawnBossView() { _viewController->CreateBossView(_model.Info()); }

void StageBossController::Update() {
    if (_model.State != StageBossState::Fight) return;
    // Every step runs even when an earlier one ended the fight this frame.
    _tableController->TryAddDishToTable();
    // Time goes before eating, so when both would end the fight in one frame, the timeout wins.
    // BossFinished listeners then run in the middle of Update, before the remaining steps.
    ProcessTime();
    TryStartNewDish();
    ProcessWaitingDish();
    ProcessEatingCooldown();
    ProcessEating();
}

void StageBossController::ProcessTime() {
    _model.Time -= Engine::Time::DeltaTime();
    if (_model.Time > 0.0f || _model.State != StageBossState::Fight) return;
    _model.Result = StageBossResult::OutOfTime;
    Engine::Debug::LogError("Boss finish. Out of time");
    FinishFight();
}

// Claims a dish only when none is being eaten. The cooldown starts here and already loses this
// frame's time: 1.0 s at 0.25 s a frame is eaten in the fourth update, counting this one.
void StageBossController::TryStartNewDish() {
    if (_model.Dish != nullptr) return;
    if (!_tableController->TryClaimDish(_model.Dish)) return;
    _viewController->TeleportDishToBoss(*_model.Dish);
    const auto* config = _balanceModel.StageBossConfig;
    _model.Cooldown = config != nullptr ? config->EatingCooldown : 0.0f;
    _viewController->SetAnimationTrigger(_eatingDishKey);
}

// The damage timer runs only between dishes.
void StageBossController::ProcessWaitingDish() {
    if (_model.Dish != nullptr || _discontentData == nullptr) return;
    _chefHealthDamageController.Update(*_discontentData, _model.ChefDamageTimer);
}

void StageBossController::ProcessEatingCooldown() {
    if (_model.Dish != nullptr) _model.Cooldown -= Engine::Time::DeltaTime();
}

void StageBossController::ProcessEating() {
    if (_model.Dish == nullptr || _model.Cooldown > 0.0f) return;
    // Damage is applied at the end of the cooldown, all at once.
    const float damage = _model.Dish->Damage;
    _model.Health -= damage;
    _viewController->ShowDamageText(damage);
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "Boss Damage: {0}; Critical: {1}", damage,
                   _model.Dish->IsCritical ? "True" : "False");
    Log::Info("StageBossController", std::string_view(line.data(), line.size()));
    _viewController->DestroyDishView(*_model.Dish);
    // The dish is released after its view, which is looked up through it. The next one can be
    // claimed in the following update at the earliest.
    _model.Dish.reset();
    _viewController->SetAnimationTrigger(_waitingDishKey);
    // The chef gets the first delay afresh after every dish eaten.
    if (_discontentData != nullptr) _chefHealthDamageController.ResetFirstDelay(*_discontentData, _model.ChefDamageTimer);
    // A fight that already ended this frame is not won afterwards.
    if (_model.Health > 0.0f || _model.State != StageBossState::Fight) return;
    _model.Result = StageBossResult::Victory;
    // Paid before FinishFight, so BossFinished listeners find the reward already given.
    _rewardController->GiveReward();
    Engine::Debug::LogError("Boss finish. Victory");
    FinishFight();
}

// Gives no reward, but plays the same disappearing animation and raises the same event as the
// other endings.
void StageBossController::CancelFight() {
    _model.Result = StageBossResult::Cancel;
    FinishFight();
}

void StageBossController::FinishFight() {
    // Set before the event, so listeners see a finished fight and later updates do nothing.
    _model.State = StageBossState::Finish;
    _viewController->SetAnimationTrigger(_disappearKey);
    BossFinished.Invoke();
}

// Clears the views, the dishes on the table and the one being eaten, which the model owns apart
// from the table.
void StageBossController::DestroyBossAndDishes() {
    _viewController->DestroyAllViews();
    _tableController->DestroyAllDishes();
    _model.Dish.reset();
}

}  // namespace Game::Systems::Stage::Boss
