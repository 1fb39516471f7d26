/*
 * Drives the upgrades window through the window manager, from request to close, with fake upgrade
 * tracks and resources behind it. Rows are read and tapped by their path inside the window, so a
 * test first calls Open, or asks for the window itself when the animation is what it checks. While
 * the window opens or closes, input is blocked, and purchases count only once it has settled.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/ScreensTestSupport.h"
#include "screens/upgrades/UpgradesWindow.h"

namespace {

using namespace ScreensTests;
using Game::Ui::Upgrades::UpgradesWindow;
using Velto::Windows::WindowState;

class UpgradesWindowTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        texts["Upgrades/Attack"] = "Attack";
        // The numbers are the value, its gain per level, the price, the price's rise per level and
        // the level. Attack thus shows 10 -> 12 for 100 and costs 150 after one purchase; Speed
        // keeps its price of 300.
        upgrades.AddTrack(StatType::Attack, {10.0f, 2.0f, 100, 50, 1});
        upgrades.AddTrack(StatType::Speed, {1.23456f, 0.5f, 300, 0, 1});
    }

    // Opens the window and waits for its opening animation.
    void Open() {
        Ask(Models::WindowType::Upgrade);
        Seconds(0.6f);
        // A failed assert in a helper leaves only the helper; the calling test carries on.
        ASSERT_EQ(manager->GetCurrentState<UpgradesWindow>(), WindowState::Opened);
    }
    std::string Text(const std::string& path) const {
        return InWindow<UpgradesWindow>(path)->GetComponent<Engine::Label>()->Text();
    }
    bool BuyEnabled(const std::string& row) const {
        return InWindow<UpgradesWindow>("Panel/Rows/" + row + "/BuyButton")->GetComponent<Engine::Button>()->IsInteractable();
    }
    void TapBuy(const std::string& row) { Tap(*InWindow<UpgradesWindow>("Panel/Rows/" + row + "/BuyButton")); }
};

// The price is 100, so 99 leaves the button off and exactly 100 turns it on. Speed at 300 stays
// off, which shows that each row is judged by its own price.
TEST_F(UpgradesWindowTest, ARowShowsNameValuesAndPriceAndFollowsAffordabilityWithinAFrame) {
    resources.amounts[ResourceType::Soft] = 99;
    Open();
    EXPECT_EQ(Text("Panel/Rows/Attack/Header"), "Attack");
    EXPECT_EQ(Text("Panel/Rows/Attack/Amount"), "10 -> 12");
    EXPECT_EQ(Text("Panel/Rows/Attack/BuyButton/Price"), "100");
    EXPECT_FALSE(BuyEnabled("Attack"));
    resources.amounts[ResourceType::Soft] = 100;
    Frames(1);
    EXPECT_TRUE(BuyEnabled("Attack"));
    EXPECT_FALSE(BuyEnabled("Speed"));
}

TEST_F(UpgradesWindowTest, ValuesAreShownWithAtMostTwoDecimals) {
    Open();
    // 1.23456 and 1.73456 are cut to two decimals for display, whereas the whole numbers of the
    // Attack row are shown without any.
    EXPECT_EQ(Text("Panel/Rows/Speed/Amount"), "1.23 -> 1.73");
}

// One purchase takes 100 from 1000, raises the level from 1 to 2 and moves the row on to 12 -> 14
// at 150. The texts are read without running a frame after the tap.
TEST_F(UpgradesWindowTest, ATapBuysOneLevelAndShowsTheNextValueAndPrice) {
    resources.amounts[ResourceType::Soft] = 1000;
    Open();
    TapBuy("Attack");
    EXPECT_EQ(upgrades.tracks[StatType::Attack].level, 2);
    EXPECT_EQ(resources.amounts[ResourceType::Soft], 900);
    EXPECT_EQ(Text("Panel/Rows/Attack/Amount"), "12 -> 14");
    EXPECT_EQ(Text("Panel/Rows/Attack/BuyButton/Price"), "150");
}

TEST_F(UpgradesWindowTest, ASecondRequestWhileOpenDoesNothing) {
    Open();
    Ask(Models::WindowType::Upgrade);
    Frames(1);
    EXPECT_EQ(Count("Open UpgradesWindow"), 1);
    EXPECT_EQ(Count("Bring to front"), 0);
    EXPECT_EQ(manager->CurrentWindowsCount(), 1u);
}

// The money would cover the purchase, so the unchanged level can only come from the tap being
// blocked. The blocker must be free once the window is open, or the close button could not be
// tapped, and again after closing.
TEST_F(UpgradesWindowTest, TapsDoNothingWhileTheWindowOpensOrCloses) {
    resources.amounts[ResourceType::Soft] = 1000;
    Ask(Models::WindowType::Upgrade);
    Frames(2);
    EXPECT_EQ(manager->GetCurrentState<UpgradesWindow>(), WindowState::Opening);
    EXPECT_TRUE(blocker->IsBlocked());
    TapBuy("Attack");
    EXPECT_EQ(upgrades.tracks[StatType::Attack].level, 1);
    Seconds(0.6f);
    EXPECT_FALSE(blocker->IsBlocked());

    Tap(*InWindow<UpgradesWindow>("Panel/CloseButton"));
    EXPECT_EQ(manager->GetCurrentState<UpgradesWindow>(), WindowState::Closing);
    EXPECT_TRUE(blocker->IsBlocked());
    Seconds(0.4f);
    EXPECT_EQ(manager->GetCurrentState<UpgradesWindow>(), WindowState::Closed);
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(UpgradesWindowTest, ClosingWhileOpeningNeverReachesOpened) {
    std::vector<WindowState> states;
    // The event is static and outlives the test, while the handler holds a reference to the local
    // `states`. It must be removed before that vector goes out of scope.
    const auto token = Velto::Windows::WindowsManager::WindowStateChangedEvent.Add(
        [&](std::type_index, WindowState state) { states.push_back(state); });
    Ask(Models::WindowType::Upgrade);
    // Five frames leave the window part-way through opening. The exact list of states then shows
    // that closing starts from there, with no Opened in between, and the blocker must still be
    // released at the end.
    Frames(5);
    manager->Close<UpgradesWindow>();
    Seconds(1.0f);
    Velto::Windows::WindowsManager::WindowStateChangedEvent.Remove(token);
    EXPECT_EQ(states, (std::vector<WindowState>{WindowState::Opening, WindowState::Closing, WindowState::Closed}));
    EXPECT_FALSE(blocker->IsBlocked());
}

}  // namespace
