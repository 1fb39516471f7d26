#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/scene/Handle.h"
#include "gameplay/runner/GreedyPlayer.h"

namespace Engine {
class SceneObject;
}

namespace Game::Ui::Upgrades {
class UpgradeItemView;
class UpgradesWindow;
}  // namespace Game::Ui::Upgrades

namespace App {

// The greedy bot of --player greedy, playing through the screen as a person
// would: when the coins the HUD shows reach the cheapest price it saw (or it
// has not looked yet) it opens the upgrades window, taps the buy button of the
// cheapest affordable track, one tap a frame, and closes the window when
// nothing more is affordable, so the restaurant stays in view between
// purchases. 60 s of game time after a lost or cancelled boss fight it taps
// the HUD's boss button. It reads only what the screen shows (which panels
// are up, coins, prices, enabled buttons). A track whose texts do not move
// after a tap is at its cap and left alone from then on.
class UiGreedyPlayer {
public:
    // The same pause as the model bot's, so both play the same game.
    static constexpr double RetryDelay = Game::Runner::GreedyPlayer::RetryDelay;

    // Before every frame, with the game time.
    void OnFrame(double gameSeconds);

private:
    struct LastBuy {
        std::string row;
        std::string amount;
        std::string price;
    };

    // The HUD's objects, found once.
    bool FindHud();
    void WatchBossFight(double gameSeconds);
    // True while it is busy getting the boss button in reach.
    bool RetryBoss(double gameSeconds);
    // False when nothing shown is affordable.
    bool BuyCheapest(Game::Ui::Upgrades::UpgradesWindow& window);
    // The cheapest row showing a price whose track is not at its cap; with
    // `buyableOnly`, only rows whose button takes a tap.
    const Game::Ui::Upgrades::UpgradeItemView* CheapestRow(Game::Ui::Upgrades::UpgradesWindow& window,
                                                           bool buyableOnly) const;
    // The lowest price of a track that is not at its cap; none when all are.
    std::optional<int> CheapestPrice(Game::Ui::Upgrades::UpgradesWindow& window) const;
    void CloseWindow(Game::Ui::Upgrades::UpgradesWindow& window);
    // Whether the coins the HUD shows may buy something.
    bool WorthOpening() const;
    std::optional<int> Coins() const;
    void CheckLastBuy(Game::Ui::Upgrades::UpgradesWindow& window);
    static bool InputBlocked();

    Engine::Handle<Engine::SceneObject> _upgradesButton;
    Engine::Handle<Engine::SceneObject> _bossPanel;
    Engine::Handle<Engine::SceneObject> _bossButton;
    Engine::Handle<Engine::SceneObject> _softText;
    // Cheapest price seen when the window last closed; none before the first look.
    std::optional<int> _cheapestSeen;
    bool _allCapped = false;
    // Coins shown when the window last closed: it opens again only after they change.
    std::optional<int> _coinsAtClose;
    std::set<std::string> _capped;
    std::optional<LastBuy> _lastBuy;
    bool _bossWasShown = false;
    std::optional<double> _retryAt;
};

}  // namespace App
