/*
 * Runs the real HUD template over fake gameplay and checks the resource labels, the bottom buttons
 * and the check of the view list. A test sets amounts first, then calls MakeHud, then steps
 * frames; each step runs the engine frame before the HUD's own update. Window requests travel over
 * the signal bus, where the fixture records their types in `asked`, so a test can tell a click
 * that asked for a window from one that was ignored.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "screens/ScreensTestSupport.h"
#include "screens/hud/HudTestSupport.h"
#include "screens/hud/HudSystem.h"
#include "screens/hud/bottom/BottomPanelView.h"
#include "screens/hud/resources/ResourcesHudView.h"
#include "screens/upgrades/UpgradesWindow.h"

namespace {

using namespace ScreensTests;
using Game::Ui::Hud::HudSystem;
using Game::Ui::Hud::HudViewList;
using OpenSignal = Game::Signals::WindowSignals::Open;

// The content's HUD over the content's windows, driven as GameMain does.
class HudTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // Gameplay is registered here, ahead of MakeHud, so its services are in the locator by the
        // time a HudSystem is constructed.
        gameplay = std::make_unique<HudGameplay>(Locator());
        upgrades.AddTrack(StatType::Attack, {});
        signalBus.Subscribe<OpenSignal>([this](const OpenSignal& signal) { asked.push_back(signal.WindowType); });
    }
    // Kept out of SetUp so that a test can choose its starting amounts first; the resource test
    // relies on this to see "40" before a single frame has run.
    void MakeHud() {
        viewList = &Engine::Instantiate(*LoadTemplate("Hud.json").GetComponent<HudViewList>());
        hud = std::make_unique<HudSystem>(*viewList);
    }
    void HudFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            hud->DoUpdate();
        }
    }
    // The HUD is updated once after the tap, without an engine frame, so the checks that follow
    // see the result of the tap itself.
    void HudTap(const std::string& path) {
        Tap(*viewList->GetSceneObject().Find(path));
        hud->DoUpdate();
    }
    Engine::Label& Amount(const std::string& resource) const {
        return *viewList->GetSceneObject().Find("SafeArea/Resources/" + resource + "/Value")->GetComponent<Engine::Label>();
    }
    const Engine::SceneObject& Button(const std::string& name) const {
        return *viewList->GetSceneObject().Find("SafeArea/BottomPanel/Buttons/" + name);
    }

    void TearDown() override {
        // The HUD goes first, while the views and services it was built over still exist. Gameplay
        // goes last, because the base fixture is torn down with the locator still holding pointers
        // into it.
        hud.reset();
        WindowsFixture::TearDown();
        gameplay.reset();
    }

    std::unique_ptr<HudGameplay> gameplay;
    HudViewList* viewList = nullptr;
    std::unique_ptr<HudSystem> hud;
    std::vector<Models::WindowType> asked;
};

// Writing "untouched" into the label makes a rewrite visible: the marker survives as long as the
// HUD leaves the label alone. With the amount steady at 40 it lasts three frames, the change to 55
// replaces it within one frame, and a second marker then lasts again at 55.
TEST_F(HudTest, AResourceLabelIsRewrittenOnlyWhenItsAmountChanges) {
    resources.amounts[ResourceType::Soft] = 40;
    MakeHud();
    EXPECT_EQ(Amount("Soft").Text(), "40") << "shown from the setup at once";
    HudFrames(2);
    Amount("Soft").SetText("untouched");
    HudFrames(3);
    EXPECT_EQ(Amount("Soft").Text(), "untouched");
    resources.amounts[ResourceType::Soft] = 55;
    HudFrames(1);
    EXPECT_EQ(Amount("Soft").Text(), "55");
    Amount("Soft").SetText("untouched");
    HudFrames(3);
    EXPECT_EQ(Amount("Soft").Text(), "untouched");
}

// An available button has its lock at alpha 0, a locked one at 0.5. Tapping the locked button must
// leave `asked` empty, so the later comparison with a single Upgrade entry also proves that the
// first tap added nothing.
TEST_F(HudTest, OnlyTheUpgradesButtonIsAvailableAndItOpensItsWindow) {
    MakeHud();
    HudFrames(1);
    EXPECT_TRUE(Button("UpgradesButton").GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_FLOAT_EQ(Button("UpgradesButton").Find("Lock")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FALSE(Button("CheatsButton").GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_FLOAT_EQ(Button("CheatsButton").Find("Lock")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);

    HudTap("SafeArea/BottomPanel/Buttons/CheatsButton");
    EXPECT_TRUE(asked.empty());
    HudTap("SafeArea/BottomPanel/Buttons/UpgradesButton");
    EXPECT_EQ(asked, std::vector<Models::WindowType>{Models::WindowType::Upgrade});
    EXPECT_TRUE(manager->HasAnyCurrentWindow());
}

TEST_F(HudTest, AButtonUnderAnOpenWindowIsNotClicked) {
    MakeHud();
    HudFrames(1);
    HudTap("SafeArea/BottomPanel/Buttons/UpgradesButton");
    // Enough frames for the window to finish opening, which the assert below confirms. The second
    // tap then meets an open window rather than one still animating, and `asked` keeps the single
    // entry from the first tap.
    HudFrames(40);
    ASSERT_TRUE(manager->IsOpened<Game::Ui::Upgrades::UpgradesWindow>());
    HudTap("SafeArea/BottomPanel/Buttons/UpgradesButton");
    EXPECT_EQ(asked.size(), 1u);
}

// A HUD made in code from the given views, each on its own object.
template <class... TViews>
HudViewList& MakeViewList() {
    // The fold over the comma operator runs left to right, so the views are listed in the order of
    // the template arguments. A type given twice yields two separate views, which is how a
    // duplicate is produced.
    Engine::SceneObject& root = Engine::SceneObject::Create("Hud");
    auto& list = root.AddComponent<HudViewList>();
    (list.Views.emplace_back(&Engine::SceneObject::Create("View", &root).AddComponent<TViews>()), ...);
    return list;
}

TEST_F(HudTest, ABrokenViewListStopsTheHud) {
    using namespace Game::Ui::Hud;
    // The commas between the template arguments lie inside HudSystem's parentheses, so the macro
    // still receives the whole expression as one argument.
    EXPECT_THROW(HudSystem(MakeViewList<ResourcesHudView, ResourcesHudView, BottomPanelView>()), std::logic_error);
    EXPECT_THROW(HudSystem(MakeViewList<ResourcesHudView, BottomPanelView>()), std::logic_error) << "no chef view";
}

}  // namespace
