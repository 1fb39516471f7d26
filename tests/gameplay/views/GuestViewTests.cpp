/*
 * Checks the guest views from spawning to removal: figure and animator, hunger bar, state
 * triggers, canvas, dishes, floating numbers and effects. A test changes the plain guest model,
 * then GuestFrame lets the controller copy it into the view before the engine runs animators and
 * tweens. Guests are looked up through their model, so the view can be found as long as the
 * controller holds it. Texts and effects land in recording fakes of the base fixture. Objects that
 * were destroyed are checked after a Frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "gameplay/dish/DishModel.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/guests/StageGuestModel.h"
#include "gameplay/guests/StageGuestSeatModel.h"
#include "gameplay/guests/views/StageGuestView.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/guests/views/StageGuestViewModel.h"
#include "gameplay/scene/SeatSceneData.h"
#include "gameplay/scene/TableSceneData.h"
#include "gameplay/views/ViewTestSupport.h"

namespace {

using Engine::Animator;
using Engine::Vector3;
using Game::Data::StageGuestModel;
using Game::Data::StageGuestStateType;
using Game::Waves::StageGuestView;
using Game::Waves::StageGuestViewController;

// Compares by distance, so small float errors pass, and prints the actual position on failure.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

class GuestViewTest : public ViewTests::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        AddTemplate("Views.Guest", "templates/views/Guest.json");
        AddTemplate("Views.Dish", "templates/views/Dish.json");
        for (const char* figure : {"StudenBoy", "HippieBoy", "StudentGirl", "HippieGirl"}) {
            // The asset key and the file path are both built from the figure's name, so a name
            // must be spelled exactly as its template file is.
            AddTemplate(std::string("Guest.") + figure, std::string("templates/models/") + figure + ".json");
        }
        AddController("Guest.Animator", "animators/Guest.json");
        scene = &LoadStage(ViewTests::SmallStage);
        controller = std::make_unique<StageGuestViewController>();
        // Set before any view exists: a new view takes its place from the model. The position is
        // away from the origin, so a view left at zero would be noticed.
        guest.Position = {2.0f, 0.0f, -3.0f};
        guest.Rotation = Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    }

    // The view's step as the guest flow drives it: the game's update, then the engine's frame.
    void GuestFrame(float step = Step) {
        // Runs first so that changes to the model reach the animator before the engine evaluates
        // it in the same step.
        controller->Update();
        Frame(step);
    }
    StageGuestView& View() { return controller->FindGuestView(guest.Info()); }
    Game::Data::StageGuestSeatModel& Seat(std::size_t index) {
        // Seats are made on first use and kept by the fixture, because the guest stores a plain
        // pointer to its seat. Only indices 0 and 1, both at the first table, are valid.
        if (!_seats[index]) {
            const Game::Waves::SeatSceneData& data = *scene->Guests.Tables[0]->Seats[index];
            _seats[index] = std::make_unique<Game::Data::StageGuestSeatModel>(data.SeatId, 0, data);
        }
        return *_seats[index];
    }

    Game::Waves::StageSceneData* scene = nullptr;
    std::unique_ptr<StageGuestViewController> controller;
    // Constructed with a health of 100, so one point of health is one percent on the hunger bar.
    StageGuestModel guest{100};

private:
    std::unique_ptr<Game::Data::StageGuestSeatModel> _seats[2];
};

TEST_F(GuestViewTest, ASpawnedGuestWearsAFigureWithTheGuestAnimatorAndRisesIntoPlace) {
    controller->CreateGuestView(guest.Info());
    StageGuestView& view = View();
    ExpectNear(view.GetTransform().Position(), guest.Position);
    Animator& animator = *view.GetAnimator();
    ASSERT_NE(animator.Controller(), nullptr);
    EXPECT_EQ(animator.Controller()->Name(), "Guest");
    // The trigger is fired while the view is being created; no frame has run yet.
    EXPECT_EQ(animator.LastTrigger(), Animator::StringToHash("WaitingSeat"));
    ASSERT_EQ(view.visualParent->ChildCount(), 1u);
    EXPECT_NE(view.visualParent->GetChild(0).GetSceneObject().GetComponentInChildren<Engine::ShapeRenderer>(), nullptr);
    // Nothing has been eaten yet, so the hunger bar stays hidden.
    EXPECT_FALSE(view.IsCanvasShown());

    // Up from one unit below, overshooting a little before it settles.
    EXPECT_FLOAT_EQ(view.tweenAnchor->LocalPosition().y, -1.0f);
    // The peak is tracked over all frames, since the end position alone would not show the
    // overshoot. At 60 frames a second, 50 frames are about 0.83 s, enough for the rise to settle.
    float highest = -1.0f;
    for (int frame = 0; frame < 50; ++frame) {
        GuestFrame();
        highest = std::max(highest, view.tweenAnchor->LocalPosition().y);
    }
    EXPECT_GT(highest, 0.01f);
    ExpectNear(view.tweenAnchor->LocalPosition(), Vector3::Zero());
    EXPECT_FALSE(view.IsSpawnAnimationPlaying());
}

TEST_F(GuestViewTest, EachOfTheFourFiguresTurnsUp) {
    // A fixed seed makes the choice of figures the same in every run, so the test cannot fail by
    // chance.
    Engine::Random::Seed(7);
    std::vector<std::unique_ptr<StageGuestModel>> guests;
    std::set<std::string> figures;
    for (int i = 0; i < 40; ++i) {
        // The guests are kept in the vector so that each model lives on while the controller still
        // has its view.
        guests.push_back(std::make_unique<StageGuestModel>(10));
        controller->CreateGuestView(guests.back()->Info());
        figures.insert(controller->FindGuestView(guests.back()->Info()).visualParent->GetChild(0).GetSceneObject().Name());
    }
    // A set iterates in sorted order, so the expected names have to be listed alphabetically.
    EXPECT_THAT(figures, ::testing::ElementsAre("HippieBoy", "HippieGirl", "StudenBoy", "StudentGirl"));
}

TEST_F(GuestViewTest, TheHungerBarShowsFromTheFirstPercentEatenAndStays) {
    // Hides the frame length of the same name inside this test; GuestFrame's default argument
    // still means the frame length.
    struct Step {
        float health;
        bool shown;
        float fill;
    };
    // The order matters. At 99.5 the bar is hidden the first time, since only half a percent is
    // eaten, but shown the second time, because it has already appeared at 99. The fill is the
    // share eaten: 25 left of 100 gives 0.75.
    const Step steps[] = {{100.0f, false, 0.0f}, {99.5f, false, 0.005f}, {99.0f, true, 0.01f},
                          {25.0f, true, 0.75f},  {99.5f, true, 0.005f},  {0.0f, true, 1.0f}};
    controller->CreateGuestView(guest.Info());
    StageGuestView& view = View();
    const Engine::Image& bar = *view.canvasTransform->Find("Hunger")->GetSceneObject().GetComponent<Engine::Image>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.health);
        guest.Health = step.health;
        GuestFrame();
        EXPECT_EQ(view.IsCanvasShown(), step.shown);
        EXPECT_NEAR(bar.FillAmount(), step.fill, 1e-5f);
    }
}

TEST_F(GuestViewTest, EachStateChangeFiresItsTriggerOnce) {
    // Set before the view is created, so creation itself fires the first "WaitingDish" trigger.
    guest.StateType = StageGuestStateType::WaitingDish;
    controller->CreateGuestView(guest.Info());
    Animator& animator = *View().GetAnimator();
    const int waiting = Animator::StringToHash("WaitingDish");
    const int eating = Animator::StringToHash("EatingDish");
    EXPECT_EQ(animator.LastTrigger(), waiting);

    // The third entry repeats the state of the second, which must not fire again.
    const std::pair<StageGuestStateType, int> frames[] = {
        {StageGuestStateType::EatingDish, eating}, {StageGuestStateType::WaitingDish, waiting},
        {StageGuestStateType::WaitingDish, waiting}};
    for (const auto& [state, trigger] : frames) {
        guest.StateType = state;
        GuestFrame();
        EXPECT_EQ(animator.LastTrigger(), trigger);
    }
    EXPECT_EQ(animator.TriggerCount(eating), 1);
    // One from the creation and one from the return after eating; the repeated state adds none.
    EXPECT_EQ(animator.TriggerCount(waiting), 2);
    for (int frame = 0; frame < 20; ++frame) GuestFrame();
    // `rfind` with position 0 tests for a prefix, so any state whose name begins with
    // "WaitingDish" is accepted. The 20 frames before it give the transition time to finish.
    EXPECT_EQ(animator.CurrentStateName().rfind("WaitingDish", 0), 0u) << animator.CurrentStateName();
}

TEST_F(GuestViewTest, WalkingSidesAndIdleVariantsReachTheAnimator) {
    // Seat 1 counts as the right side and seat 0 does not. The second half changes seat and
    // movement together to show that both flags are also cleared.
    guest.Seat = &Seat(1);
    controller->CreateGuestView(guest.Info());
    Animator& animator = *View().GetAnimator();
    guest.IsMoving = true;
    GuestFrame();
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("IsMoving")));
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("IsSittingRight")));
    guest.Seat = &Seat(0);
    guest.IsMoving = false;
    GuestFrame();
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("IsMoving")));
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("IsSittingRight")));

    std::set<int> indices;
    // The argument 3 is the number of variants, so the index runs from 0 to 2. Sixty draws give
    // each value ample chance to appear, and the integer can be read without running a frame.
    for (int i = 0; i < 60; ++i) {
        controller->SetRandomAnimation(3, guest.Info());
        indices.insert(animator.GetInteger(Animator::StringToHash("RandomIndex")));
    }
    EXPECT_THAT(indices, ::testing::ElementsAre(0, 1, 2));
}

TEST_F(GuestViewTest, TheCanvasFacesTheCameraWhateverTheGuestsTurn) {
    controller->CreateGuestView(guest.Info());
    StageGuestView& view = View();
    guest.Rotation = Engine::Quaternion::Euler(0.0f, 135.0f, 0.0f);
    // The model's rotation was changed after the view was made, so it has to be passed on
    // explicitly.
    controller->SyncGuestPositionAndRotation(guest.Info());
    GuestFrame();
    EXPECT_NEAR(Engine::Quaternion::Angle(view.GetTransform().Rotation(), guest.Rotation), 0.0f, 1e-3f);
    // World rotation: the canvas keeps its 50 degree pitch and takes on nothing of the guest's 135
    // degree turn.
    EXPECT_NEAR(Engine::Quaternion::Angle(view.canvasTransform->Rotation(), Engine::Quaternion::Euler(50.0f, 0.0f, 0.0f)),
                0.0f, 1e-2f);
}

TEST_F(GuestViewTest, RemovedDuringItsRiseTheGuestStopsWhereItIsAndStillPuffs) {
    controller->CreateGuestView(guest.Info());
    StageGuestView& view = View();
    const Engine::Transform& anchor = *view.tweenAnchor;
    for (int frame = 0; frame < 18; ++frame) GuestFrame();  // 0.3 s
    // A copy of the height, to be compared after the removal; `anchor` itself keeps following the
    // live object.
    const float stoppedAt = anchor.LocalPosition().y;
    EXPECT_TRUE(view.IsSpawnAnimationPlaying());
    EXPECT_GT(stoppedAt, -1.0f);

    auto handle = Engine::MakeHandle(view);
    controller->DestroyGuestView(guest.Info());
    // The removal stops the animation at once, but the object stays until the next frame, so
    // `view` and `anchor` can still be read here.
    EXPECT_FALSE(view.IsSpawnAnimationPlaying());
    // Only the tweens are stepped, because a whole frame would remove the view before its height
    // could be compared. A tween still running would move the anchor now.
    Engine::TweenManager::Update();
    EXPECT_FLOAT_EQ(anchor.LocalPosition().y, stoppedAt) << "neither finished nor moved on";
    ASSERT_EQ(vfx->spawned.size(), 1u);
    EXPECT_EQ(vfx->spawned[0].id, 0);
    ExpectNear(vfx->spawned[0].position, guest.Position);
    ExpectNear(vfx->spawned[0].scale, {0.3f, 0.3f, 0.3f});
    EXPECT_TRUE(vfx->spawned[0].autoReturn);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(controller->GuestViewCount(), 0u);
    // Looking up a guest without a view throws, unlike the dish lookup, which returns null.
    EXPECT_THROW(controller->FindGuestView(guest.Info()), std::logic_error);
}

TEST_F(GuestViewTest, DishesLineUpAlongTheTableAndMoveToTheSeat) {
    const Models::Dish::DishData& kind = *Game::BalanceModel().DishList.front();
    Game::Dish::DishModel dishes[3] = {Game::Dish::DishModel(kind), Game::Dish::DishModel(kind), Game::Dish::DishModel(kind)};
    // The arguments after the dish are the table and the place in the row, so all three dishes
    // stand on the first table.
    for (int i = 0; i < 3; ++i) controller->CreateDishView(dishes[i], 0, i);
    const Vector3 anchor = scene->Guests.Tables[0]->DishesAnchor->Position();
    const Game::Dish::DishViewController& views = controller->DishViews();
    ASSERT_EQ(views.Count(), 3u);
    ExpectNear(views.FindDishView(dishes[0])->GetTransform().Position(), anchor);
    // Places are 0.25 units apart along negative Z: index 2 is at 2 * 0.25 = 0.5 from the anchor.
    ExpectNear(views.FindDishView(dishes[2])->GetTransform().Position(), anchor - Vector3{0.0f, 0.0f, 0.5f});

    controller->TeleportDishToSeat(dishes[2], Seat(0).Info());
    // The move is immediate, with no frame in between, and it also leaves the dish unrotated.
    ExpectNear(views.FindDishView(dishes[2])->GetTransform().Position(), Seat(0).SceneData->DishAnchor->Position());
    EXPECT_EQ(views.FindDishView(dishes[2])->GetTransform().Rotation(), Engine::Quaternion::Identity());

    auto gone = Engine::MakeHandle(*views.FindDishView(dishes[1]));
    controller->DestroyDishView(dishes[1]);
    Frame();
    EXPECT_FALSE(gone);
    // The removed dish is no longer found, and the lookup answers with null. The other two views
    // stay.
    EXPECT_EQ(views.FindDishView(dishes[1]), nullptr);
    EXPECT_EQ(views.Count(), 2u);
}

TEST_F(GuestViewTest, DamageAndMoneyFloatAboveTheGuest) {
    // `raise` is the height of the text's start above the guest: 2 units for damage and 1 for
    // money.
    struct Case {
        bool damage;
        const char* format;
        Engine::Color color;
        float raise;
    };
    const Case cases[] = {{true, "-{0}", Engine::Color(1, 0, 0, 1), 2.0f}, {false, "+{0}", Engine::Color(0, 1, 0, 1), 1.0f}};
    controller->CreateGuestView(guest.Info());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Cleared for each case, so the size check below counts only the text of this case.
        texts.shown.clear();
        if (c.damage) {
            controller->ShowDamageText(12.0f, guest.Info());
        } else {
            controller->ShowSoftText(12.0f, guest.Info());
        }
        ASSERT_EQ(texts.shown.size(), 1u);
        const auto& shown = texts.shown[0];
        EXPECT_FLOAT_EQ(shown.value, 12.0f);
        EXPECT_EQ(shown.params.Format, c.format);
        EXPECT_EQ(shown.params.Color, c.color);
        ExpectNear(shown.params.StartPoint, guest.Position + Vector3{0.0f, c.raise, 0.0f});
        EXPECT_FLOAT_EQ(shown.params.Duration, 1.0f);
        EXPECT_FLOAT_EQ(shown.params.Length, 2.0f);
        EXPECT_FLOAT_EQ(shown.params.FontSize, 1.5f);
    }
}

TEST_F(GuestViewTest, TheMoneyEffectPlaysAtTheSeatAndNeedsOne) {
    controller->CreateGuestView(guest.Info());
    // A guest has no seat until one is assigned, and the effect takes its position from the seat,
    // so the call must throw with exactly this message.
    EXPECT_THAT([&] { controller->PlaySoftRewardVfx(guest.Info()); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::StrEq("Missing seat")));
    for (std::size_t seat : {0u, 1u}) {
        guest.Seat = &Seat(seat);
        controller->PlaySoftRewardVfx(guest.Info());
        ExpectNear(vfx->spawned.back().position, Seat(seat).SceneData->ResourceVfxAnchor->Position());
        EXPECT_TRUE(vfx->spawned.back().autoReturn);
    }
    // Two effects for three calls: the one that threw spawned nothing.
    ASSERT_EQ(vfx->spawned.size(), 2u);
    EXPECT_EQ(vfx->spawned[0].id, 2) << "the left seat asks for the long effect";
    EXPECT_EQ(vfx->spawned[1].id, 1);
}

TEST_F(GuestViewTest, ClearingTheRoomRemovesEveryViewWithoutEffects) {
    StageGuestModel second(50);
    controller->CreateGuestView(guest.Info());
    controller->CreateGuestView(second.Info());
    const Game::Dish::DishModel dish(*Game::BalanceModel().DishList.front());
    controller->CreateDishView(dish, 0, 0);
    // Made before the views are destroyed, so it can show after the frame that the object itself
    // is gone, not just its entry in the controller.
    auto first = Engine::MakeHandle(View());
    controller->DestroyAllViews();
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(controller->GuestViewCount(), 0u);
    EXPECT_EQ(controller->DishViews().Count(), 0u);
    // Unlike DestroyGuestView, which spawns a puff for the guest it removes, clearing everything
    // spawns no effect.
    EXPECT_TRUE(vfx->spawned.empty());
}

}  // namespace
