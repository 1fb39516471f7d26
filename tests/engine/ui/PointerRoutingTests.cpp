/*
 * Checks which widget a pointer press, move and release reach, and when they add up to a click.
 * The tests queue events on Input, run a frame through UiTestScene, and then read click counters
 * or a journal of handler calls. Several events may be queued for one frame and are handled in the
 * order they were queued. Overlapping buttons cover sorting order and blocking, while
 * PointerJournal records the raw down, up and exit calls, including presses that last over many
 * frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace Engine;
using EngineTests::UiTestScene;

TEST(PointerRouting, ClickGoesToTheTopmostWidgetOnly) {
    struct Case {
        const char* name;
        int backOrder, frontOrder;
        bool frontIsLaterSibling;  // both on one canvas when true
        bool frontWins;
    };
    // The first two rows differ only in sorting order, so they show that it outranks creation
    // order. The last two have equal orders and show that the later object lies on top.
    const Case cases[] = {
        {"higher sorting order wins", 0, 5, false, true},
        {"lower sorting order loses", 5, 0, false, false},
        {"same order: later in hierarchy wins", 0, 0, false, true},
        {"same canvas: later sibling wins", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        int back = 0;
        int front = 0;
        SceneObject& backCanvas = UiTestScene::MakeCanvas("Back", c.backOrder);
        UiTestScene::MakeButton(backCanvas, "BackButton", back);
        // The conditional creates the second canvas only when it is needed; otherwise both names
        // refer to the same canvas and the buttons become siblings.
        SceneObject& frontCanvas = c.frontIsLaterSibling ? backCanvas : UiTestScene::MakeCanvas("Front", c.frontOrder);
        // This button spans x 450 to 650 and the back one x 400 to 600. They overlap at x 500,
        // while x 410 belongs to the back button alone.
        UiTestScene::MakeButton(frontCanvas, "FrontButton", front, 550, 500, 200, 100);

        UiTestScene::Tap(500, 500);
        EXPECT_EQ(front, c.frontWins ? 1 : 0);
        EXPECT_EQ(back, c.frontWins ? 0 : 1);

        // Where only the back button lies, it gets the click.
        UiTestScene::Tap(410, 500);
        // The counters carry on from the first tap, so the back button ends at 0 + 1 when the
        // front won and at 1 + 1 when it lost.
        EXPECT_EQ(back, c.frontWins ? 1 : 2);
    }
}

TEST(PointerRouting, FrontWidgetBlocksOrLetsThrough) {
    struct Case {
        const char* name;
        bool interactable;
        float groupAlpha;
        bool blocksRaycasts;
        int expectedFront, expectedBack;
    };
    // Both buttons cover the same rectangle. Not being interactable stops a button from clicking
    // but not from being hit, so the one behind gets nothing either. A group that does not block
    // raycasts, or has alpha 0, takes its widgets out of the hit test, and the tap reaches the
    // back button.
    const Case cases[] = {
        {"interactable front takes it", true, 1.0f, true, 1, 0},
        {"non-interactable front swallows it", false, 1.0f, true, 0, 0},
        {"group not blocking raycasts passes it", true, 1.0f, false, 0, 1},
        {"invisible group passes it", true, 0.0f, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        int back = 0;
        int front = 0;
        UiTestScene::MakeButton(UiTestScene::MakeCanvas("Back", 0), "BackButton", back);
        SceneObject& frontCanvas = UiTestScene::MakeCanvas("Front", 1);
        auto& group = frontCanvas.AddComponent<CanvasGroup>();
        group.SetAlpha(c.groupAlpha);
        group.blocksRaycasts = c.blocksRaycasts;
        UiTestScene::MakeButton(frontCanvas, "FrontButton", front).interactable = c.interactable;

        UiTestScene::Tap(500, 500);
        EXPECT_EQ(front, c.expectedFront);
        EXPECT_EQ(back, c.expectedBack);
    }
}

TEST(PointerRouting, ClickNeedsReleaseOnTheSameWidgetAndInactiveWidgetsAreNotHit) {
    UiTestScene scene;
    int a = 0;
    int b = 0;
    SceneObject& canvas = UiTestScene::MakeCanvas("Canvas");
    UiTestScene::MakeButton(canvas, "A", a, 200, 500);
    Button& buttonB = UiTestScene::MakeButton(canvas, "B", b, 800, 500);

    // Press on A and release over B, all within one frame. The sum checks both counters at once,
    // as neither button may count a click.
    Input::QueuePointerDown(200, 500, 0);
    Input::QueuePointerMove(800, 500, 0);
    Input::QueuePointerUp(800, 500, 0);
    UiTestScene::Frame();
    EXPECT_EQ(a + b, 0);

    // The tap on the inactive button leaves the count at 0. The same tap after activation counts,
    // which shows that the position was right and that activity made the difference.
    buttonB.GetSceneObject().SetActive(false);
    UiTestScene::Tap(800, 500);
    EXPECT_EQ(b, 0);
    buttonB.GetSceneObject().SetActive(true);
    UiTestScene::Tap(800, 500);
    EXPECT_EQ(b, 1);
    // A button pressed in code clicks like a tap, unless it is not interactable.
    buttonB.Press();
    buttonB.interactable = false;
    buttonB.Press();
    // One click came from the tap and one from the first Press; the second Press added nothing.
    EXPECT_EQ(b, 2);
}

// A game component reacting to raw pointer events of its object.
class PointerJournal : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
public:
    // Keeps the address of the caller's vector and does not own it, so the vector must be alive
    // whenever an event is delivered.
    explicit PointerJournal(std::vector<std::string>& journal) : _journal(&journal) {}
    void OnPointerDown(const PointerEventData&) override { _journal->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { _journal->push_back("up"); }
    void OnPointerExit(const PointerEventData&) override { _journal->push_back("exit"); }

private:
    std::vector<std::string>* _journal;
};

TEST(PointerRouting, HandlersOnTheHitObjectOrItsParentsGetDownExitAndUp) {
    UiTestScene scene;
    int clicks = 0;
    std::vector<std::string> journal;
    SceneObject& canvas = UiTestScene::MakeCanvas("Canvas");
    Button& button = UiTestScene::MakeButton(canvas, "Button", clicks);
    button.GetSceneObject().AddComponent<PointerJournal>(journal);
    // A label-like child image receives the hit; the events bubble to the button.
    SceneObject& icon = UiTestScene::MakeWidget(button.GetSceneObject(), "Icon", 0, 0, 50, 50);
    // MakeWidget anchors to the parent's lower-left corner. Moving both anchors to the middle puts
    // the icon at the button's centre, (500, 500), where the press lands.
    icon.GetComponent<RectTransform>()->anchorMin = icon.GetComponent<RectTransform>()->anchorMax = Vector2(0.5f, 0.5f);
    icon.AddComponent<Image>();

    Input::QueuePointerDown(500, 500, 3);
    UiTestScene::Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::QueuePointerMove(505, 500, 3);  // still on the button: no exit
    Input::QueuePointerMove(900, 900, 3);  // off it
    Input::QueuePointerUp(900, 900, 3);
    UiTestScene::Frame();

    // The release happens far away at (900, 900), yet the pressed button still hears it, after the
    // exit. No click follows because the pointer was no longer on the button.
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "exit", "up"}));
    EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

// A finger pressed on a button and released frames later, on it or after
// sliding off: the button hears down at the press and up at the release; the
// click needs the release on it; exit comes when the finger leaves or lifts.
struct HoldCase {
    const char* name;
    // Must be at least 1: the press is delivered by a frame, and the test expects "down" in the
    // journal before it queues the release.
    int framesHeld;
    bool slideOff;
    // The whole expected journal, including the "down" that the test has already checked before
    // the release.
    std::vector<std::string> journal;
    int clicks;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class PointerHold : public testing::TestWithParam<HoldCase> {};

TEST_P(PointerHold, PressAndReleaseMayBeFramesApart) {
    const HoldCase& c = GetParam();
    UiTestScene scene;
    int clicks = 0;
    std::vector<std::string> journal;
    Button& button = UiTestScene::MakeButton(UiTestScene::MakeCanvas("Canvas"), "Button", clicks);
    button.GetSceneObject().AddComponent<PointerJournal>(journal);
    Input::QueuePointerDown(500, 500, 1);
    for (int i = 0; i < c.framesHeld; ++i) {
        UiTestScene::Frame();
        // No new event is queued during these frames, so this checks that a held pointer stays
        // down and counts as one touch until its release.
        EXPECT_TRUE(Input::IsPointerDown(1));
        EXPECT_EQ(Input::TouchCount(), 1);
    }
    EXPECT_EQ(journal, std::vector<std::string>{"down"});
    const float x = c.slideOff ? 900.0f : 500.0f;
    // The move is queued before the release at the same place, so the exit precedes the up.
    // Without a slide the order is reversed: the up comes first, and the exit follows because the
    // finger is gone.
    if (c.slideOff) Input::QueuePointerMove(x, 500, 1);
    Input::QueuePointerUp(x, 500, 1);
    UiTestScene::Frame();
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(Input::IsPointerDown(1));
}

INSTANTIATE_TEST_SUITE_P(
    Holds, PointerHold,
    testing::Values(HoldCase{"ReleasedOnTheButton", 30, false, {"down", "up", "exit"}, 1},
                    HoldCase{"SlidOffBeforeRelease", 30, true, {"down", "exit", "up"}, 0},
                    HoldCase{"ReleasedInTheNextFrame", 1, false, {"down", "up", "exit"}, 1}),
    [](const testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

}  // namespace
