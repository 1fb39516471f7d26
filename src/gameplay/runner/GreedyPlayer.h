#pragma once

#include <optional>
#include <set>
#include <vector>

#include "core/models/StatType.h"
#include "gameplay/stage/StageState.h"

namespace Game {
class UpgradesSystem;
}

namespace Game::Runner {

// A bot that plays as a greedy person would: buys the cheapest affordable
// upgrade whenever it can (as the buy button does) and calls the boss again
// RetryDelay seconds of game time after a lost or cancelled fight.
class GreedyPlayer {
public:
    static constexpr double RetryDelay = 60.0;
    static constexpr int MaxPurchasesPerFrame = 64;

    // After every game frame, with the game time at its end.
    void OnFrame(double gameSeconds);

    // The affordable track with the lowest price (the first of equal ones),
    // leaving out `capped`; none before the upgrades system is set up.
    static std::optional<Models::StatType> FindCheapestAffordable(const std::set<Models::StatType>& capped = {});
    static std::optional<Models::StatType> FindCheapestAffordable(const UpgradesSystem& upgrades,
                                                                  const std::vector<Models::StatType>& tracks,
                                                                  const std::set<Models::StatType>& capped);

private:
    void BuyUpgrades();
    void RetryBoss(double gameSeconds);

    // Looked up once: the tracks never change during a run.
    UpgradesSystem* _upgrades = nullptr;
    std::vector<Models::StatType> _tracks;
    std::set<Models::StatType> _capped;
    Game::StageState _lastState = Game::StageState::Guests;
    std::optional<double> _retryAt;
};

}  // namespace Game::Runner
