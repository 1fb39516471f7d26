/*
 * Damages the chef at intervals, with delays and strength taken from formulas over the current
 * stage index. ResetFirstDelay arms the caller's timer; Update then advances it every frame and,
 * when it runs out, rearms it and deals one hit. The stage index is read at each evaluation, so a
 * new stage affects the next delay or hit but not a delay already running.
 */
#include "gameplay/chefhealth/ChefHealthDamageController.h"

#include "balance/models/FormulaBase.h"
#include "balance/models/GuestDiscontent.h"
#include "core/services/SL.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"
#include "gameplay/stage/IStageInfo.h"
#include "tools/time/Timer.h"

namespace Game::Stage {

namespace {

// A missing formula counts as 0, which means a hit without damage or a timer reset to a zero
// delay.
float ValueOf(const Models::FormulaBase* formula, float argument) {
    return formula != nullptr ? formula->GetValue(argument) : 0.0f;
}

}  // namespace

ChefHealthDamageController::ChefHealthDamageController(const Systems::Stage::IStageInfo& stageInfo)
    : _chefHealthSystem(Services::SL::Resolve<Systems::Chef::Health::IChefHealthSystem>()), _stageInfo(stageInfo) {}

float ChefHealthDamageController::StageArgument() const { return static_cast<float>(_stageInfo.CurrentStageIndex()); }

void ChefHealthDamageController::ResetFirstDelay(const Models::GuestDiscontent& discontentBalance,
                                                 Common::Timer& timer) const {
    timer.Reset(ValueOf(discontentBalance.FirstDelay(), StageArgument()));
}

void ChefHealthDamageController::Update(const Models::GuestDiscontent& discontentBalance,
                                        Common::Timer& timer) const {
    timer.Update();
    if (!timer.TimeIsOver()) return;
    timer.Reset(ValueOf(discontentBalance.NextDelay(), StageArgument()));
    _chefHealthSystem.DoDamage(ValueOf(discontentBalance.ChefHealthDamage(), StageArgument()));
}

}  // namespace Game::Stage
