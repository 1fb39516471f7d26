/*
 * Watches the stage by polling after each frame and turns what it saw into summary fields. The
 * first frame on which both the stage and chef health systems exist sets the baselines; later
 * frames are compared with them to find the lowest health, finished boss fights and the first time
 * of several events. Times are therefore those of the frame that noticed a change. Writing the
 * summary mixes these records with values read from the systems at that moment.
 */
#include "gameplay/runner/StageRunTracker.h"

#include <algorithm>
#include <cmath>

#include "core/services/SL.h"
#include "economy/EnumText.h"
#include "economy/levels/ILevelSystem.h"
#include "economy/upgrades/UpgradesSystem.h"
#include "gameplay/boss/IStageBossInfo.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"
#include "gameplay/cooking/CookingSystem.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/runner/GreedyPlayer.h"
#include "gameplay/stage/StageSystem.h"

namespace Game::Runner {

namespace {

using Systems::Stage::StageSystem;

StageSystem* FindStageSystem() { return dynamic_cast<StageSystem*>(Services::SL::TryResolve<Systems::Stage::IStageSystem>()); }

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// Null tells an event that never happened from one at 0 seconds.
nlohmann::ordered_json SecondsOrNull(const std::optional<double>& seconds) {
    return seconds ? nlohmann::ordered_json(Rounded(*seconds)) : nlohmann::ordered_json(nullptr);
}

// 0 stands for a level system that is not registered.
int CurrentLevel() {
    const ILevelSystem* levels = Services::SL::TryResolve<ILevelSystem>();
    return levels != nullptr ? levels->GetLevelsSystemSetup().CurrentLevel : 0;
}

}  // namespace

void StageRunTracker::OnFrame(double gameSeconds) {
    StageSystem* stage = FindStageSystem();
    const auto* health = Services::SL::TryResolve<Systems::Chef::Health::IChefHealthSystem>();
    if (stage == nullptr || health == nullptr) return;
    // Baselines come from the live systems, so a run that begins at level 5 counts a level-up only
    // from 6, and the lowest health doesn't start from the field's 0.
    if (!_started) {
        _started = true;
        _lastState = stage->StageState();
        _startLevel = CurrentLevel();
        _lowestChefHealth = health->HealthInfo().Health();
    }
    _lowestChefHealth = std::min(_lowestChefHealth, health->HealthInfo().Health());
    TrackBossFight(*stage, gameSeconds);
    TrackFirsts(*stage, gameSeconds);
}

void StageRunTracker::TrackBossFight(const StageSystem& stage, double gameSeconds) {
    const Game::StageState state = stage.StageState();
    // Only changes of state matter, so a fight is recorded once however many frames it lasts.
    if (state == _lastState) return;
    if (state == Game::StageState::BossFight) {
        // Kept from the start of the fight, so the record names that stage even if the index has
        // moved on by the end.
        _fightStageIndex = stage.StageIndex();
        if (!_firstBossFight) _firstBossFight = gameSeconds;
    } else if (_lastState == Game::StageState::BossFight) {
        // Read on the first frame after the fight, so it relies on the stage system still holding
        // that fight's boss and result.
        const auto& boss = stage.BossInfo();
        _bossFights.push_back({_fightStageIndex, EnumText::Of(boss.BossType()), EnumText::Of(stage.BossResult()),
                               gameSeconds, boss.Health(), boss.Time()});
    }
    _lastState = state;
}

// Each time is written once and never overwritten; once it is set, its check is skipped.
void StageRunTracker::TrackFirsts(const StageSystem& stage, double gameSeconds) {
    if (!_firstGuestPaid && stage.GuestsController().RewardController().PaidGuestsCount() > 0) {
        _firstGuestPaid = gameSeconds;
    }
    // Asks with no capped tracks, independently of what a GreedyPlayer has learned.
    if (!_firstUpgradeAffordable && GreedyPlayer::FindCheapestAffordable().has_value()) {
        _firstUpgradeAffordable = gameSeconds;
    }
    if (!_firstLevelUp && CurrentLevel() > _startLevel) _firstLevelUp = gameSeconds;
}

void StageRunTracker::WriteSummary(nlohmann::ordered_json& summary) const {
    const StageSystem* stage = FindStageSystem();
    if (stage == nullptr) return;
    summary["stageIndex"] = stage->StageIndex();
    summary["waveIndex"] = stage->WaveIndex();
    summary["stageState"] = EnumText::Of(stage->StageState());
    summary["defeatedGuests"] = stage->Profile()->DefeatedGuestsCount;
    summary["guestsServed"] = stage->GuestsController().RewardController().PaidGuestsCount();
    const auto* cooking = dynamic_cast<const Cooking::CookingSystem*>(Services::SL::TryResolve<Cooking::ICookingSystem>());
    summary["dishesCooked"] = cooking != nullptr ? cooking->CookedDishesCount() : 0;
    if (const auto* health = Services::SL::TryResolve<Systems::Chef::Health::IChefHealthSystem>()) {
        // Before the first tracked frame the lowest value is still the default 0, so current
        // health is used instead.
        const float lowest = _started ? _lowestChefHealth : health->HealthInfo().Health();
        summary["chefHealth"] = {{"current", Rounded(health->HealthInfo().Health())},
                                 {"max", Rounded(health->HealthInfo().MaxHealth())},
                                 {"lowest", Rounded(lowest)}};
    }
    // Made an array explicitly, so a run without fights writes [] and not null.
    nlohmann::ordered_json fights = nlohmann::ordered_json::array();
    for (const BossFight& fight : _bossFights) {
        fights.push_back({{"stageIndex", fight.StageIndex},
                          {"bossType", fight.BossType},
                          {"result", fight.Result},
                          {"gameSeconds", Rounded(fight.GameSeconds)},
                          {"bossHealthLeft", Rounded(fight.BossHealthLeft)},
                          {"secondsLeft", Rounded(fight.SecondsLeft)}});
    }
    summary["bossFights"] = std::move(fights);
    summary["firsts"] = {{"guestPaid", SecondsOrNull(_firstGuestPaid)},
                         {"upgradeAffordable", SecondsOrNull(_firstUpgradeAffordable)},
                         {"bossFight", SecondsOrNull(_firstBossFight)},
                         {"levelUp", SecondsOrNull(_firstLevelUp)}};
}

}  // namespace Game::Runner
