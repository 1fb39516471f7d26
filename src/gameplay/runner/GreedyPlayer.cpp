#include "gameplay/runner/GreedyPlayer.h"

#include "economy/upgrades/UpgradesSystem.h"
#include "gameplay/boss/StageBossResult.h"
#include "gameplay/runner/RunnerServices.h"
#include "gameplay/stage/StageSystem.h"

namespace Game::Runner {

std::optional<Models::StatType> GreedyPlayer::FindCheapestAffordable(const std::set<Models::StatType>& capped) {
    const auto* upgrades = dynamic_cast<const UpgradesSystem*>(TryResolve<IUpgradesSystem>());
    if (upgrades == nullptr) return std::nullopt;
    std::optional<Models::StatType> best;
    int bestPrice = 0;
    for (const Models::StatType type : upgrades->TrackTypes()) {
        if (capped.contains(type) || !upgrades->CanUpgrade(type)) continue;
        const auto price = upgrades->GetNextUpgradePriceModel(type);
        if (!price) continue;
        if (!best || price->ResourceAmount < bestPrice) {
            best = type;
            bestPrice = price->ResourceAmount;
        }
    }
    return best;
}

void GreedyPlayer::OnFrame(double gameSeconds) {
    BuyUpgrades();
    RetryBoss(gameSeconds);
}

void GreedyPlayer::BuyUpgrades() {
    auto* upgrades = dynamic_cast<UpgradesSystem*>(TryResolve<IUpgradesSystem>());
    if (upgrades == nullptr) return;
    // Several purchases in one frame, as fast taps would. A track at its cap
    // still answers that it is affordable: one that does not move is left
    // alone from then on.
    while (const auto type = FindCheapestAffordable(_capped)) {
        const int level = upgrades->GetUpgradeLevel(*type);
        upgrades->Upgrade(*type);
        if (upgrades->GetUpgradeLevel(*type) == level) _capped.insert(*type);
    }
}

void GreedyPlayer::RetryBoss(double gameSeconds) {
    auto* stage = TryResolve<Systems::Stage::IStageSystem>();
    const auto* stageSystem = dynamic_cast<const Systems::Stage::StageSystem*>(stage);
    if (stageSystem == nullptr) return;
    const Game::StageState state = stageSystem->StageState();
    if (_lastState == Game::StageState::BossFight && state != Game::StageState::BossFight &&
        stageSystem->BossResult() != Systems::Stage::Boss::StageBossResult::Victory) {
        _retryAt = gameSeconds + RetryDelay;
    }
    _lastState = state;
    if (_retryAt && gameSeconds >= *_retryAt - 1e-9 && state == Game::StageState::Guests && stageSystem->CanStartBoss()) {
        _retryAt.reset();
        stage->RequestBossFight();
    }
}

}  // namespace Game::Runner
