/*
 * Plays the stage without a person, once per game frame: it first spends resources on the cheapest
 * upgrades, then decides whether to call the boss. The price search is static and keeps no state,
 * so others can ask it too. Purchases and boss retries work from remembered state: tracks found to
 * be capped, the last stage state and the time of the next retry.
 */
#include "gameplay/runner/GreedyPlayer.h"

#include "core/services/SL.h"
#include "economy/upgrades/UpgradesSystem.h"
#include "gameplay/boss/StageBossResult.h"
#include "gameplay/stage/StageSystem.h"

namespace Game::Runner {

std::optional<Models::StatType> GreedyPlayer::FindCheapestAffordable(const std::set<Models::StatType>& capped) {
    const auto* upgrades = dynamic_cast<const UpgradesSystem*>(Services::SL::TryResolve<IUpgradesSystem>());
    if (upgrades == nullptr) return std::nullopt;
    return FindCheapestAffordable(*upgrades, upgrades->TrackTypes(), capped);
}

std::optional<Models::StatType> GreedyPlayer::FindCheapestAffordable(const UpgradesSystem& upgrades,
                                                                    const std::vector<Models::StatType>& tracks,
                                                                    const std::set<Models::StatType>& capped) {
    std::optional<Models::StatType> best;
    int bestPrice = 0;
    for (const Models::StatType type : tracks) {
        if (capped.contains(type) || !upgrades.CanUpgrade(type)) continue;
        const auto price = upgrades.GetNextUpgradePriceModel(type);
        // A track without a next price can't be compared, so it is passed over.
        if (!price) continue;
        // The strict comparison keeps the earlier track on a tie: prices 30, 20, 20 pick the
        // second. bestPrice means nothing until best is set.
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
    // Tried again each frame until the upgrades system is registered; the pointer is then kept, so
    // that system must outlive this player.
    if (_upgrades == nullptr) {
        _upgrades = dynamic_cast<UpgradesSystem*>(Services::SL::TryResolve<IUpgradesSystem>());
        if (_upgrades == nullptr) return;
        _tracks = _upgrades->TrackTypes();
    }
    // Several purchases in one frame, as fast taps would. A track at its cap
    // still answers that it is affordable: one that does not move is left
    // alone from then on. Bounded: a track priced at 0 stays affordable for ever.
    for (int bought = 0; bought < MaxPurchasesPerFrame; ++bought) {
        // Searched anew after each purchase, since buying can change both prices and what is
        // affordable.
        const auto type = FindCheapestAffordable(*_upgrades, _tracks, _capped);
        if (!type) break;
        const int level = _upgrades->GetUpgradeLevel(*type);
        _upgrades->Upgrade(*type);
        if (_upgrades->GetUpgradeLevel(*type) == level) _capped.insert(*type);
    }
}

void GreedyPlayer::RetryBoss(double gameSeconds) {
    auto* stage = Services::SL::TryResolve<Systems::Stage::IStageSystem>();
    const auto* stageSystem = dynamic_cast<const Systems::Stage::StageSystem*>(stage);
    if (stageSystem == nullptr) return;
    const Game::StageState state = stageSystem->StageState();
    // True just on the first frame seen after a fight. A loss noticed at 100 s sets the retry for
    // 160 s.
    if (_lastState == Game::StageState::BossFight && state != Game::StageState::BossFight &&
        stageSystem->BossResult() != Systems::Stage::Boss::StageBossResult::Victory) {
        _retryAt = gameSeconds + RetryDelay;
    }
    _lastState = state;
    // The tolerance absorbs rounding in summed frame times. A due retry stays pending until guests
    // are being served and the boss can start.
    if (_retryAt && gameSeconds >= *_retryAt - 1e-9 && state == Game::StageState::Guests && stageSystem->CanStartBoss()) {
        _retryAt.reset();
        stage->RequestBossFight();
    }
}

}  // namespace Game::Runner
