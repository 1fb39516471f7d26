/*
 * Checks what the boss view controller puts on the stage: the boss with its model and animator,
 * the numbers beside it, the dishes on its table, and the scenery switch. The fixture loads
 * templates and a small stage, then builds the controller. Tests compare view positions with the
 * anchors of the loaded scene and read texts and effects from recording fakes of the base fixture.
 * Destroyed objects are checked after a Frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "gameplay/boss/StageBossModel.h"
#include "gameplay/boss/views/StageBossView.h"
#include "gameplay/boss/views/StageBossViewController.h"
#include "gameplay/dish/DishModel.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/stage/StageViewController.h"
#include "gameplay/views/ViewTestSupport.h"

namespace {

using Engine::Vector3;
using Game::Systems::Stage::Boss::StageBossModel;
using Game::Systems::Stage::Boss::StageBossViewController;

// Compares by distance, so small float errors pass, and prints the actual position on failure.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class BossViewTest : public ViewTests::ViewTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since the calls below use the support it provides.
        ViewTest::SetUp();
        AddTemplate("Views.Boss", "templates/views/Boss.json");
        AddTemplate("Views.Dish", "templates/views/Dish.json");
        AddTemplate("Sumo", "templates/models/Sumo.json");
        AddController("Sumo.Animator", "animators/Sumo.json");
        scene = &LoadStage(ViewTests::SmallStage);
        controller = std::make_unique<StageBossViewController>();
    }

    Game::Waves::StageSceneData* scene = nullptr;
    std::unique_ptr<StageBossViewController> controller;
    StageBossModel boss;
};

TEST_F(BossViewTest, TheBossSitsAtItsAnchorFacingItsPlateWithItsOwnModelAndAnimator) {
    controller->CreateBossView(boss.Info());
    Game::Systems::Stage::Boss::StageBossView* view = controller->BossView();
    ASSERT_NE(view, nullptr);
    const Engine::Transform& transform = view->GetTransform();
    ExpectNear(transform.Position(), scene->Boss.BossAnchor->Position());
    // The plate is up and to the side: the boss turns toward it about the vertical axis only.
    const Vector3 toPlate = scene->Boss.EatingDishAnchor->Position() - transform.Position();
    // Dropping the height before normalising leaves only the turn about the vertical axis. With
    // the height kept, the expected direction would tilt up toward the plate.
    const Vector3 flat = Vector3{toPlate.x, 0.0f, toPlate.z}.Normalized();
    ExpectNear(transform.Forward(), flat);
    ExpectNear(transform.Up(), Vector3::Up());

    ASSERT_EQ(view->visualParent->ChildCount(), 1u);
    const Engine::SceneObject& model = view->visualParent->GetChild(0).GetSceneObject();
    EXPECT_EQ(model.Name(), "Sumo");
    EXPECT_NE(model.GetComponentInChildren<Engine::ShapeRenderer>(), nullptr);
    ASSERT_NE(view->GetAnimator(), nullptr);
    EXPECT_EQ(view->GetAnimator()->Controller()->Name(), "Sumo");

    controller->SetAnimationTrigger(Engine::Animator::StringToHash("EatingDish"));
    // The trigger is only a request; a frame has to run before the animator starts the transition.
    // The state being entered is then the next one, not yet the current one.
    Frame();
    EXPECT_EQ(view->GetAnimator()->NextStateName(), "EatingDish");
}

TEST_F(BossViewTest, NumbersFloatBesideTheBossAndItLeavesInAPuff) {
    controller->CreateBossView(boss.Info());
    // Copied now, because the view is gone by the time the effect's position is compared with it.
    const Vector3 at = controller->BossView()->GetTransform().Position();
    controller->ShowDamageText(30.0f);
    controller->ShowSoftText(15.0f);
    ASSERT_EQ(texts.shown.size(), 2u);
    EXPECT_EQ(texts.shown[0].params.Format, "-{0}");
    EXPECT_EQ(texts.shown[0].params.Color, Engine::Color(1, 0, 0, 1));
    // Damage appears one unit to the left and money one unit to the right, both one unit up, so
    // the two do not overlap.
    ExpectNear(texts.shown[0].params.StartPoint, at + Vector3{-1.0f, 1.0f, 0.0f});
    EXPECT_EQ(texts.shown[1].params.Format, "+{0}");
    EXPECT_EQ(texts.shown[1].params.Color, Engine::Color(0, 1, 0, 1));
    ExpectNear(texts.shown[1].params.StartPoint, at + Vector3{1.0f, 1.0f, 0.0f});
    for (const auto& shown : texts.shown) {
        EXPECT_FLOAT_EQ(shown.params.FontSize, 2.0f);
        EXPECT_FLOAT_EQ(shown.params.Duration, 1.0f);
        EXPECT_FLOAT_EQ(shown.params.Length, 2.0f);
    }

    // The handle has to be made while the view exists; after the frame it shows that the object
    // was really removed.
    auto handle = Engine::MakeHandle(*controller->BossView());
    controller->DestroyBossView();
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(controller->BossView(), nullptr);
    ASSERT_EQ(vfx->spawned.size(), 1u);
    EXPECT_EQ(vfx->spawned[0].id, 0);
    ExpectNear(vfx->spawned[0].position, at);
    ExpectNear(vfx->spawned[0].scale, {0.3f, 0.3f, 0.3f});
}

TEST_F(BossViewTest, DishesStandOnTheBossTableUntilTheBossTakesOne) {
    const Models::Dish::DishData& kind = *Game::BalanceModel().DishList.front();
    std::vector<std::unique_ptr<Game::Dish::DishModel>> dishes;
    for (int i = 0; i < 4; ++i) {
        // Held by pointer so that each dish keeps its address while the vector grows.
        dishes.push_back(std::make_unique<Game::Dish::DishModel>(kind));
        controller->CreateDishView(*dishes.back(), i);
    }
    const Game::Dish::DishViewController& views = controller->DishViews();
    const Vector3 anchor = scene->Boss.DishesAnchor->Position();
    // Dishes stand 0.25 units apart along negative Z, starting at the anchor, so index 3 is at 3 *
    // 0.25 = 0.75.
    ExpectNear(views.FindDishView(*dishes[3])->GetTransform().Position(), anchor - Vector3{0.0f, 0.0f, 0.75f});
    controller->TeleportDishToBoss(*dishes[3]);
    ExpectNear(views.FindDishView(*dishes[3])->GetTransform().Position(), scene->Boss.EatingDishAnchor->Position());

    controller->CreateBossView(boss.Info());
    // Clears the boss and all dishes in one call, including the dish already moved to the boss's
    // plate.
    controller->DestroyAllViews();
    Frame();
    EXPECT_EQ(controller->BossView(), nullptr);
    EXPECT_EQ(views.Count(), 0u);
}

TEST_F(BossViewTest, TheSceneryFollowsTheFight) {
    Game::Systems::Stage::StageViewController scenery;
    // The repeated `true` makes the scenery switch in both directions, so neither environment may
    // stay on or off after its first change.
    for (const bool isBoss : {true, false, true}) {
        SCOPED_TRACE(isBoss);
        scenery.SwitchEnvironment(isBoss);
        EXPECT_EQ(scene->Guests.Environment->ActiveSelf(), !isBoss);
        EXPECT_EQ(scene->Boss.Environment->ActiveSelf(), isBoss);
    }
}

}  // namespace
