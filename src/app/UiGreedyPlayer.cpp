/*
 * Plays from what the screen shows, one step a frame, and sends at most one tap in each. OnFrame
 * finds the HUD, follows the boss panel, gives a due boss retry priority, and then opens, uses or
 * closes the upgrades window. Results of a tap are judged in a later frame by reading the texts
 * again. CloseWindow notes the cheapest price and the coins, and WorthOpening compares the HUD
 * with those notes before the window is opened again.
 */
#include "app/UiGreedyPlayer.h"

#include <charconv>

#include "app/UiWidgets.h"
#include "core/input/IInteractiveBlocker.h"
#include "core/services/SL.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/buttons/GameButtonWithText.h"
#include "screens/upgrades/UpgradeItemView.h"
#include "screens/upgrades/UpgradesWindow.h"
#include "ui/windows/WindowsManager.h"

namespace App {
namespace {

using Game::Ui::Upgrades::UpgradeItemView;
using Game::Ui::Upgrades::UpgradesWindow;
using Velto::Windows::WindowsManager;
using Velto::Windows::WindowState;

WindowsManager* Manager() { return Velto::Tools::ComponentSingleton<WindowsManager>::Instance(); }

// Takes the topmost match, since UiWidgets::Find sorts that way; no match gives an empty handle.
Engine::Handle<Engine::SceneObject> FindOne(const std::string& path) {
    const auto found = UiWidgets::Find(path);
    return found.empty() ? Engine::Handle<Engine::SceneObject>() : found.front()->GetHandle();
}

// An empty handle counts as not shown, so HUD parts that were not found need no check of their
// own.
bool Shown(const Engine::Handle<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

// The whole text must be one integer that fits an int: "120" gives 120, while "1.2K", "MAX", "
// 120" and an empty text give none. Parsing "1.2K" stops after the 1, and the leftover characters
// reject it.
std::optional<int> NumberIn(const std::string& text) {
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return price;
}

// The price a row shows; none when it shows no number.
std::optional<int> PriceOf(const UpgradeItemView& row) { return NumberIn(row.upgradeButton->labelText->Text()); }

void TapClose(const Velto::Windows::BaseWindow& window) {
    if (Engine::SceneObject* close = window.GetSceneObject().Find("Panel/CloseButton")) UiWidgets::Tap(*close);
}

}  // namespace

bool UiGreedyPlayer::InputBlocked() {
    const auto* blocker = Game::Services::SL::TryResolve<Game::Interactive::IInteractiveBlocker>();
    return blocker == nullptr || blocker->IsBlocked();  // none: no game yet
}

// The upgrades button is the anchor: until it is on screen this returns false and OnFrame does
// nothing. The other three handles may stay empty without failing the search, and their users test
// for that.
bool UiGreedyPlayer::FindHud() {
    if (_upgradesButton) return true;
    _upgradesButton = FindOne("Hud/SafeArea/BottomPanel/Buttons/UpgradesButton");
    if (!_upgradesButton) return false;
    // The boss panels are hidden most of the time, out of reach of a search
    // of what is on screen: they are taken by path from the HUD, once.
    const Engine::SceneObject* hud = _upgradesButton.Get();
    while (hud != nullptr && hud->Name() != "Hud") hud = hud->Parent();
    if (hud == nullptr) return true;
    if (Engine::SceneObject* panel = hud->Find("SafeArea/Wave/Boss")) _bossPanel = panel->GetHandle();
    if (Engine::SceneObject* button = hud->Find("SafeArea/Wave/Guests/BossContainer/BossButton")) {
        _bossButton = button->GetHandle();
    }
    if (Engine::SceneObject* soft = hud->Find("SafeArea/Resources/Soft/Value")) _softText = soft->GetHandle();
    return true;
}

void UiGreedyPlayer::OnFrame(double gameSeconds) {
    WindowsManager* manager = Manager();
    if (manager == nullptr || !FindHud()) return;
    // Runs ahead of the returns below, because the moment the boss panel disappears can be seen in
    // one frame only, even if input is blocked then.
    WatchBossFight(gameSeconds);
    if (RetryBoss(gameSeconds) || InputBlocked()) return;
    auto* window = dynamic_cast<UpgradesWindow*>(manager->GetCurrentWindow(typeid(UpgradesWindow)));
    if (window == nullptr) {
        // The button is tapped only when no window is up, so the bot does not try to reach the HUD
        // through another window.
        if (!manager->HasAnyCurrentWindow() && WorthOpening()) UiWidgets::Tap(*_upgradesButton);
        return;
    }
    // In any other state, such as while the window is still opening, the rows are left alone until
    // a later frame.
    if (manager->GetCurrentState<UpgradesWindow>() != WindowState::Opened) return;
    // Must come before BuyCheapest, which overwrites the noted purchase and skips the rows found
    // to be capped here.
    CheckLastBuy(*window);
    if (!BuyCheapest(*window)) CloseWindow(*window);
}

// The first look needs no coins. After that the coins must reach the noted price and differ from
// those at closing. Closed at 80 coins with a cheapest price of 100, it waits at 90 and opens at
// 105. Closed at 120 because the 100 button was disabled, it stays shut at 120 instead of opening
// and closing again and again.
bool UiGreedyPlayer::WorthOpening() const {
    if (_allCapped) return false;
    if (!_cheapestSeen) return true;
    const auto coins = Coins();
    return coins && *coins >= *_cheapestSeen && coins != _coinsAtClose;
}

std::optional<int> UiGreedyPlayer::Coins() const {
    const auto* label = _softText ? _softText->GetComponent<Engine::Label>() : nullptr;
    return label != nullptr ? NumberIn(label->Text()) : std::nullopt;
}

// The notes are read from the rows before the tap, while the window is still up. No price left
// means that nothing remains to save for, and WorthOpening then refuses from here on.
void UiGreedyPlayer::CloseWindow(UpgradesWindow& window) {
    _cheapestSeen = CheapestPrice(window);
    _allCapped = !_cheapestSeen;
    _coinsAtClose = Coins();
    TapClose(window);
}

// Rows that are capped or show no number are passed over. The strict comparison keeps the first of
// equal prices: 50, 30, 30 gives the second row. Null means that no row qualified.
const UpgradeItemView* UiGreedyPlayer::CheapestRow(UpgradesWindow& window, bool buyableOnly) const {
    const UpgradeItemView* best = nullptr;
    int bestPrice = 0;
    for (const auto& handle : window.Rows()) {
        const UpgradeItemView* row = handle.Get();
        if (row == nullptr || _capped.contains(row->GetSceneObject().Name())) continue;
        const auto price = PriceOf(*row);
        if (!price) continue;
        if (buyableOnly) {
            const Engine::Button* button = row->upgradeButton->Button();
            if (button == nullptr || !button->IsInteractable()) continue;
        }
        if (best == nullptr || *price < bestPrice) {
            best = row;
            bestPrice = *price;
        }
    }
    return best;
}

std::optional<int> UiGreedyPlayer::CheapestPrice(UpgradesWindow& window) const {
    // Rows with a disabled button count here, since this is the price to wait for, not one to pay
    // now.
    const UpgradeItemView* row = CheapestRow(window, false);
    return row != nullptr ? PriceOf(*row) : std::nullopt;
}

void UiGreedyPlayer::WatchBossFight(double gameSeconds) {
    // Compares this frame with the last one to catch the panel going away. If the boss button is
    // not up in that same frame, no retry is planned, and the change is not seen again.
    const bool bossShown = Shown(_bossPanel);
    // The fight panel went away and the boss may be called again: it was lost or cancelled.
    if (_bossWasShown && !bossShown && Shown(_bossButton)) _retryAt = gameSeconds + RetryDelay;
    _bossWasShown = bossShown;
}

// True uses up the frame, so OnFrame does no shopping while a due retry waits for its tap. The
// tiny tolerance keeps rounding in the game time from delaying the retry by a frame.
bool UiGreedyPlayer::RetryBoss(double gameSeconds) {
    if (!_retryAt || gameSeconds < *_retryAt - 1e-9) return false;
    // With the button gone there is nothing to call, so the plan is dropped and shopping goes on.
    if (!Shown(_bossButton)) {
        _retryAt.reset();
        return false;
    }
    // The plan is kept, and the next frame tries again.
    if (InputBlocked()) return true;
    // OnFrame has already returned if there is no manager, so this can be dereferenced.
    WindowsManager& manager = *Manager();
    if (manager.HasAnyCurrentWindow()) {
        // The window covers the HUD: close it first.
        if (auto* window = manager.GetCurrentWindow(typeid(UpgradesWindow));
            window != nullptr && manager.GetCurrentState<UpgradesWindow>() == WindowState::Opened) {
            // Closes without CloseWindow, so the noted price and coins stay as they were at the
            // last regular close.
            TapClose(*window);
        }
        return true;
    }
    UiWidgets::Tap(*_bossButton);
    _retryAt.reset();
    return true;
}

// Compares the row with the texts noted before the tap. If it showed "3" and "120" and still shows
// both, it is capped; a change in either text keeps it in play.
void UiGreedyPlayer::CheckLastBuy(UpgradesWindow& window) {
    if (!_lastBuy) return;
    for (const auto& handle : window.Rows()) {
        const UpgradeItemView* row = handle.Get();
        if (row == nullptr || row->GetSceneObject().Name() != _lastBuy->row) continue;
        if (row->amountText->Text() == _lastBuy->amount && row->upgradeButton->labelText->Text() == _lastBuy->price) {
            _capped.insert(_lastBuy->row);
        }
    }
    // Cleared whatever the outcome, so one tap is judged once, even if its row has gone.
    _lastBuy.reset();
}

bool UiGreedyPlayer::BuyCheapest(UpgradesWindow& window) {
    const UpgradeItemView* best = CheapestRow(window, true);
    if (best == nullptr) return false;
    // The texts are copied before the tap, as CheckLastBuy needs the state from before the
    // purchase.
    _lastBuy = LastBuy{best->GetSceneObject().Name(), best->amountText->Text(), best->upgradeButton->labelText->Text()};
    UiWidgets::Tap(best->upgradeButton->GetSceneObject());
    return true;
}

}  // namespace App
