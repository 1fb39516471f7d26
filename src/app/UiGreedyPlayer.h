#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/scene/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Game::Ui::Upgrades {
class UpgradeItemView;
class UpgradesWindow;
}  // namespace Game::Ui::Upgrades

namespace App {

// The greedy bot of --player greedy, playing through the screen as a person
// would: it keeps the upgrades window open and taps the buy button of the
// cheapest affordable track, one tap a frame; 60 s of game time after a lost
// or cancelled boss fight it closes the window and taps the HUD's boss
// button. It reads only what the screen shows (which panels are up, prices,
// enabled buttons). A track whose texts do not move after a tap is at its cap
// and left alone from then on.
class UiGreedyPlayer {
public:
    static constexpr double RetryDelay = 60.0;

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
    void BuyCheapest(Game::Ui::Upgrades::UpgradesWindow& window);
    void CheckLastBuy(Game::Ui::Upgrades::UpgradesWindow& window);
    static bool InputBlocked();

    Engine::Handle<Engine::SceneObject> _upgradesButton;
    Engine::Handle<Engine::SceneObject> _bossPanel;
    Engine::Handle<Engine::SceneObject> _bossButton;
    std::set<std::string> _capped;
    std::optional<LastBuy> _lastBuy;
    bool _bossWasShown = false;
    std::optional<double> _retryAt;
};

}  // namespace App
