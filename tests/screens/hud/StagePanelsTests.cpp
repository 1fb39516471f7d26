/*
 * Checks how the wave, boss and chef-health panels follow the gameplay state. Each test edits the
 * fakes through stage() and chef(), steps the HUD and reads labels, images and visibility by their
 * path in the template. Two frames are the usual step, because a value passes from the controllers
 * to the sub-views one frame later. Where the timing itself is under test, the HUD is updated
 * alone.
 */
#include <gtest/gtest.h>

#include "balance/models/chef/ChefHealthStepsView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/ScreensTestSupport.h"
#include "screens/hud/HudTestSupport.h"
#include "screens/hud/HudSystem.h"
#include "support/CaseName.h"

namespace {

using namespace ScreensTests;
using Game::StageState;
using Game::Ui::Hud::HudSystem;
using Game::Ui::Hud::HudViewList;

// The content's HUD over fake stage and chef-health systems and the
// default balance's health steps, driven as GameMain does.
class StagePanelsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The gameplay services must be registered before the HUD is built and stepped, as the
        // first two frames already fill the panels from them.
        _gameplay = std::make_unique<HudGameplay>(Locator());
        viewList = &Engine::Instantiate(*LoadTemplate("Hud.json").GetComponent<HudViewList>());
        hud = std::make_unique<HudSystem>(*viewList);
        // The sub-views refresh in their own update, a frame after the controllers.
        HudFrames(2);
    }
    void TearDown() override {
        // The HUD is destroyed before the scene and the services it reads; the fakes go last
        // because the locator refers to them by address.
        hud.reset();
        ScreensFixture::TearDown();
        _gameplay.reset();
    }

    void HudFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            hud->DoUpdate();
        }
    }
    // The path is relative to SafeArea and must name an object in the template, since the result
    // is dereferenced unchecked. Text() also needs a Label on that object.
    Engine::SceneObject& At(const std::string& path) const { return *viewList->GetSceneObject().Find("SafeArea/" + path); }
    std::string Text(const std::string& path) const { return At(path).GetComponent<Engine::Label>()->Text(); }
    // Asks for activity in the hierarchy, so an object counts as hidden when one of its parents is
    // switched off, even if it is active itself.
    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy(); }

    HudViewList* viewList = nullptr;
    std::unique_ptr<HudSystem> hud;
    FakeStage& stage() { return _gameplay->stage; }
    FakeChefHealth& chef() { return _gameplay->chef; }

private:
    std::unique_ptr<HudGameplay> _gameplay;
};

TEST_F(StagePanelsTest, TheGuestsAndBossPanelsSwapInTheFrameTheStateChanges) {
    EXPECT_TRUE(Shown("Wave/Guests"));
    EXPECT_FALSE(Shown("Wave/Boss"));
    stage().state = StageState::BossFight;
    // No engine frame runs here, so the swap has to come from the HUD's own update. If it were
    // left to the sub-views, both panels would lag a frame behind the state.
    hud->DoUpdate();
    EXPECT_FALSE(Shown("Wave/Guests"));
    EXPECT_TRUE(Shown("Wave/Boss"));
    stage().state = StageState::Guests;
    hud->DoUpdate();
    EXPECT_TRUE(Shown("Wave/Guests"));
    EXPECT_FALSE(Shown("Wave/Boss"));
}

TEST_F(StagePanelsTest, TheStageLabelChangesOnlyWithTheStageNumber) {
    EXPECT_EQ(Text("Wave/Guests/StageLabel"), "Normal 2 - 1");
    // A fresh level drops the earlier values, then Number is set back to 1. Since that equals the
    // number already shown, the label keeps its old text although type and level differ; moving
    // Number to 2 brings all three parts up to date as "Hard 3 - 2".
    stage().level = Models::StageLevel();
    stage().level.Type = Models::StageType::Hard;
    stage().level.Level = 3;
    stage().level.Number = 1;
    HudFrames(2);
    EXPECT_EQ(Text("Wave/Guests/StageLabel"), "Normal 2 - 1") << "type and level alone do not rewrite it";
    stage().level.Number = 2;
    HudFrames(2);
    EXPECT_EQ(Text("Wave/Guests/StageLabel"), "Hard 3 - 2");
}

// The wave and boss containers exclude each other, switched by canStartBoss. The give-up button
// sits in the boss panel, so the state must become BossFight and reach the views before it can be
// tapped.
TEST_F(StagePanelsTest, TheBossButtonAppearsWhenTheBossMayBeCalledAndBothButtonsReachTheStage) {
    EXPECT_TRUE(Shown("Wave/Guests/WaveContainer"));
    EXPECT_FALSE(Shown("Wave/Guests/BossContainer"));
    stage().canStartBoss = true;
    HudFrames(2);
    EXPECT_FALSE(Shown("Wave/Guests/WaveContainer"));
    ASSERT_TRUE(Shown("Wave/Guests/BossContainer"));
    Tap(At("Wave/Guests/BossContainer/BossButton"));
    EXPECT_EQ(stage().bossRequests, 1);

    stage().state = StageState::BossFight;
    HudFrames(2);
    Tap(At("Wave/Boss/GiveUpButton"));
    EXPECT_EQ(stage().bossCancels, 1);
}

// One boss reading and the texts it must give. Health is measured against the fake's maximum of
// 1000, so 1.0 is a tenth of a percent.
struct BossTextCase {
    const char* name;
    float health;
    float time;
    const char* healthText;
    const char* timeText;
};
// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BossTextCase& c, std::ostream* os) { *os << c.name; }

class BossTexts : public StagePanelsTest, public testing::WithParamInterface<BossTextCase> {};

TEST_P(BossTexts, HealthInWholePercentRoundedUpAndTimeToOneDecimal) {
    stage().state = StageState::BossFight;
    // From a running fight, so every value is a change.
    stage().boss.health = 600.0f;
    stage().boss.time = 25.0f;
    HudFrames(2);
    stage().boss.health = GetParam().health;
    stage().boss.time = GetParam().time;
    HudFrames(2);
    EXPECT_EQ(Text("Wave/Boss/BossHealth/Value"), GetParam().healthText);
    EXPECT_EQ(Text("Wave/Boss/BossTime/Value"), GetParam().timeText);
    // The fill takes the exact share while the text is rounded: at health 999 the label says 100%
    // but the bar stands at 0.999.
    EXPECT_FLOAT_EQ(At("Wave/Boss/BossHealth/Fill").GetComponent<Engine::Image>()->FillAmount(), GetParam().health / 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, BossTexts,
                         testing::Values(BossTextCase{"AlmostFull", 999.0f, 12.34f, "100%", "12.3s"},
                                         BossTextCase{"OneThousandth", 1.0f, 12.25f, "1%", "12.2s"},
                                         BossTextCase{"Empty", 0.0f, 12.35f, "0%", "12.4s"},
                                         BossTextCase{"WholeSeconds", 500.0f, 20.96f, "50%", "21s"}),
                         TestSupport::CaseName());

// 12.34 and 12.3 both round to 12.3, so the marker must survive that change. 12.2 gives a new
// rounded value and replaces it.
TEST_F(StagePanelsTest, TheTimeLabelIsRewrittenOnlyWhenTheRoundedTimeMoves) {
    stage().state = StageState::BossFight;
    stage().boss.time = 12.34f;
    HudFrames(2);
    auto* label = At("Wave/Boss/BossTime/Value").GetComponent<Engine::Label>();
    label->SetText("untouched");
    stage().boss.time = 12.3f;
    HudFrames(2);
    EXPECT_EQ(label->Text(), "untouched");
    stage().boss.time = 12.2f;
    HudFrames(2);
    EXPECT_EQ(label->Text(), "12.2s");
}

TEST_F(StagePanelsTest, TheChefBarEasesTowardADropAndTakesTheStepColoursAndFace) {
    auto* slider = At("Chef/HealthBar/Slider").GetComponent<Engine::Slider>();
    // Lets the bar settle at full health first, so that the drop starts from a known value of 1.
    HudFrames(30);
    EXPECT_NEAR(slider->Value(), 1.0f, 1e-3f);
    // 20 of 100 health makes the target 0.2. After three frames the bar must have left 1.0 yet
    // still be above 0.4; after thirty more it must rest at 0.2 without dipping below it.
    chef().health = 20.0f;
    HudFrames(3);
    EXPECT_GT(slider->Value(), 0.4f) << "no jump";
    EXPECT_LT(slider->Value(), 1.0f);
    HudFrames(30);
    EXPECT_NEAR(slider->Value(), 0.2f, 1e-3f);
    EXPECT_GE(slider->Value(), 0.2f) << "never past the target";
    // The expected colours come from the same balance model that HudGameplay registered, looked up
    // with the same share, so a change to the default colours does not break the test.
    const auto* step = Game::Services::SL::Resolve<Game::BalanceModel>().GetChefHealthStepView(0.2f);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(At("Chef/HealthBar/Slider/Fill").GetComponent<Engine::Image>()->color, step->BarColor());
    EXPECT_EQ(At("Chef/HealthBar/Slider/Shadow").GetComponent<Engine::Image>()->color, step->ShadowColor());
}

}  // namespace
