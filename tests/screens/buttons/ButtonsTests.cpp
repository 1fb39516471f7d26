/*
 * Exercises a game button and the components placed beside it by sending queued pointer events
 * through real frames. The fixture builds one button on a canvas and counts its click events, and
 * the tests compare that count, the object's scale or the signals fired. Timing checks allow for
 * time moving in steps of 1/60 s, so they use ranges or tolerances where a frame boundary matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/signals/WindowSignals.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screens/ScreensTestSupport.h"
#include "screens/buttons/AutoClicker.h"
#include "screens/buttons/ButtonScaleAnimation.h"
#include "screens/buttons/GameButton.h"
#include "screens/buttons/WindowButton.h"
#include "support/CaseName.h"

namespace {

using namespace ScreensTests;
using Game::Ui::GameButton;

// A 400 x 200 game button in the middle of a plain canvas.
class ButtonsTest : public ScreensFixture {
protected:
    // The base set-up runs first, as it resets the engine and registers the component types and
    // services.
    void SetUp() override {
        ScreensFixture::SetUp();
        Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        object = &Engine::SceneObject::Create("Button", &canvas);
        auto& rect = object->AddComponent<Engine::RectTransform>();
        rect.sizeDelta = Engine::Vector2(400, 200);
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::Button>();
        button = &object->AddComponent<GameButton>();
        // Counts the game button's own event, not the raw click of the engine button beneath it.
        button->ClickEvent.Add([this] { ++clicks; });
    }

    Engine::SceneObject* object = nullptr;
    GameButton* button = nullptr;
    int clicks = 0;
};

// One tap on the button, described by what else is going on at that moment.
struct ClickCase {
    const char* name;
    int otherFingers;   // held elsewhere on the screen during the tap
    bool blocked;
    bool byMouse;
    int expectedClicks;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// Joins the button fixture with the case parameter, so each case gets a button and click count of
// its own.
class GameButtonClicks : public ButtonsTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(GameButtonClicks, OnlyAnUnblockedSingleTouchClickCounts) {
    const ClickCase& c = GetParam();
    // Ids start at 10 to stay apart from finger 0, which taps. The points (10, 10) and (10, 60)
    // lie near a screen corner, far from the centred button, and these fingers are not lifted
    // during the test.
    for (int i = 0; i < c.otherFingers; ++i) Engine::Input::QueuePointerDown(10.0f, 10.0f + 50.0f * i, 10 + i);
    // The fixture itself serves as the key of the block, which is not lifted before the tap.
    if (c.blocked) blocker->Block(this);
    Tap(*object, c.byMouse ? Engine::Input::MousePointerId : 0);
    EXPECT_EQ(clicks, c.expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Touches, GameButtonClicks,
                         testing::Values(ClickCase{"OneFinger", 0, false, false, 1},
                                         ClickCase{"Mouse", 0, false, true, 1},
                                         ClickCase{"SecondFingerDown", 1, false, false, 0},
                                         ClickCase{"ThreeFingers", 2, false, false, 0},
                                         ClickCase{"InputBlocked", 0, true, false, 0}),
                         TestSupport::CaseName());

// Listeners hear writes that change nothing too: the second false is reported again.
TEST_F(ButtonsTest, EveryWriteOfTheInteractableStateIsReported) {
    std::vector<bool> seen;
    button->InteractivityChangeEvent.Add([&](bool value) { seen.push_back(value); });
    button->SetInteractable(true);
    button->SetInteractable(false);
    button->SetInteractable(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    // A disabled button swallows a real tap, so the count is still zero before the direct call
    // below.
    Tap(*object);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // Raises the click without any pointer input, so the count goes from 0 to 1.
    button->ThrowClickEvent();
    EXPECT_EQ(clicks, 1);
}

// Bounds apply to repeats only; the click made by the release itself is subtracted before
// comparing.
struct HoldCase {
    const char* name;
    float holdSeconds;
    float leaveAfter;  // < 0: the finger stays on the button until release
    // Frames of 1/60 s land each repeat on the first frame at or past its
    // delay, so a count may come out one lower.
    int fewestClicks;
    // The count when every repeat lands on time: a hold of 1 s has them at 0.6, 0.7, 0.8, 0.9 and
    // 1.0 s, so 5, or 4 if the last slips past the release.
    int mostClicks;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class AutoClickerTiming : public ButtonsTest, public testing::WithParamInterface<HoldCase> {};

// delayBeforeActivate 0.5 s, delayBetweenClicks 0.1 s: the first repeat at
// 0.6 s, then one every 0.1 s, each on the first frame that reaches it.
TEST_P(AutoClickerTiming, RepeatsWhileHeldOnTheButton) {
    // For the dragged case, the finger rests 0.8 s on the button (48 frames) and another 1.2 s off
    // it (72 frames), so only the repeats at 0.6, 0.7 and perhaps 0.8 s count.
    const HoldCase& c = GetParam();
    auto& clicker = object->AddComponent<Game::Ui::AutoClicker>();
    clicker.delayBeforeActivate = 0.5f;
    clicker.delayBetweenClicks = 0.1f;
    const Engine::Vector2 at = CentreOf(*object);
    Engine::Input::QueuePointerDown(at.x, at.y, 0);
    if (c.leaveAfter >= 0.0f) {
        Seconds(c.leaveAfter);
        // The point (5, 5) is in the screen's corner, off the button; the release below happens
        // there too, so it makes no click.
        Engine::Input::QueuePointerMove(5.0f, 5.0f, 0);
        Seconds(c.holdSeconds - c.leaveAfter);
        Engine::Input::QueuePointerUp(5.0f, 5.0f, 0);
    } else {
        Seconds(c.holdSeconds);
        Engine::Input::QueuePointerUp(at.x, at.y, 0);
    }
    // The release is only queued so far; this frame delivers it.
    Frames(1);
    const int releaseClick = c.leaveAfter < 0.0f ? 1 : 0;  // the tap's own click at release
    const int repeats = clicks - releaseClick;
    EXPECT_GE(repeats, c.fewestClicks);
    EXPECT_LE(repeats, c.mostClicks);
    EXPECT_FALSE(clicker.IsTicking());
    // A full second would hold about ten more repeats if the clicker were still running.
    Seconds(1.0f);
    EXPECT_EQ(clicks - releaseClick, repeats) << "nothing repeats after the release";
}

INSTANTIATE_TEST_SUITE_P(Holds, AutoClickerTiming,
                         testing::Values(HoldCase{"ReleasedBeforeActivation", 0.4f, -1.0f, 0, 0},
                                         HoldCase{"HeldOneSecond", 1.0f, -1.0f, 4, 5},
                                         HoldCase{"DraggedOffAfterEightTenths", 2.0f, 0.8f, 2, 3}),
                         TestSupport::CaseName());

// With linear easing the expected scale can be worked out per frame: the press loses 0.5 over 6
// frames, about 0.083 each, and the release regains it over 12, about 0.042 each.
TEST_F(ButtonsTest, ScaleAnimationPlaysPressAndReleaseAndRestartsFromFullSize) {
    auto& animation = object->AddComponent<Game::Ui::ButtonScaleAnimation>();
    animation._pressedScale = Engine::Vector3(0.5f, 0.5f, 1.0f);
    animation._inDuration = 0.1f;
    animation._outDuration = 0.2f;
    animation._inEase = Engine::Ease::Linear;
    animation._outEase = Engine::Ease::Linear;
    const Engine::Transform& transform = object->GetTransform();

    Tap(*object);
    float smallest = 1.0f;
    // Thirty frames are 0.5 s, longer than the 0.3 s of press and release together. The minimum is
    // tracked because the scale is back at 1 by the end.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        smallest = std::min(smallest, transform.LocalScale().x);
    }
    // The tap lifts within its first frame, so reaching 0.5 shows the release did not cut the
    // press short. The tolerance covers a sample one release frame past the lowest point, about
    // 0.542.
    EXPECT_NEAR(smallest, 0.5f, 0.05f) << "the press plays to its end first";
    EXPECT_NEAR(transform.LocalScale().x, 1.0f, 0.001f) << "then the release, in the same sequence";

    const Engine::Vector2 at = CentreOf(*object);
    Engine::Input::QueuePointerDown(at.x, at.y, 0);
    Frames(1);
    EXPECT_LE(transform.LocalScale().x, 1.0f);
    // One frame of the press brings the scale to about 0.917, hence the limit of 0.9.
    EXPECT_GT(transform.LocalScale().x, 0.9f) << "a new press starts again from full size";
    // Five times the press duration, so the scale has long settled while the finger is still down.
    Seconds(0.5f);
    EXPECT_NEAR(transform.LocalScale().x, 0.5f, 0.01f) << "a long press holds the pressed scale";
    Engine::Input::QueuePointerUp(at.x, at.y, 0);
    Seconds(0.5f);
    EXPECT_NEAR(transform.LocalScale().x, 1.0f, 0.01f);
    EXPECT_FALSE(animation.IsAnimating());
}

TEST_F(ButtonsTest, WindowButtonAsksForItsWindow) {
    auto& windowButton = object->AddComponent<Game::Ui::WindowButton>();
    windowButton.windowType = Models::WindowType::Cheats;
    std::vector<Models::WindowType> asked;
    signalBus.Subscribe<Game::Signals::WindowSignals::Open>(
        [&](const Game::Signals::WindowSignals::Open& signal) { asked.push_back(signal.WindowType); });
    // Gives the component added above one frame before it is tapped.
    Frames(1);
    Tap(*object);
    // Comparing the whole list also fails if one tap asks twice.
    EXPECT_EQ(asked, std::vector<Models::WindowType>{Models::WindowType::Cheats});
}

}  // namespace
