/*
 * Plays the stage headless and samples the view components in the loaded scenes, to check that
 * what would be drawn follows the play. Both tests override config values before the start, then
 * advance the game with RunUntil or RunSeconds. Views come and go while the game runs, so they are
 * looked up again through All at each sample.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/rendering/SkinnedMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/boss/StageBossController.h"
#include "gameplay/boss/views/StageBossView.h"
#include "gameplay/chef/ChefStuffView.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/floatingtext/FloatingTextView.h"
#include "gameplay/guests/views/StageGuestView.h"
#include "gameplay/scene/ChefView.h"
#include "gameplay/scene/ChefViewModel.h"
#include "gameplay/scene/StageSceneData.h"
#include "startup/StageGameHarness.h"

namespace StartupTests {
namespace {

// Every component of type T in the loaded scenes, active or not.
template <class T>
std::vector<T*> All() {
    std::vector<T*> found;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        // The same vector is passed for each root of each scene, so the call has to append to it
        // and not replace its content.
        for (Engine::SceneObject* root : scene->GetRootObjects()) root->GetComponentsInChildren<T>(found, true);
    }
    return found;
}

// During a transition the state being entered counts, so a state is noticed as soon as the change
// to it begins.
std::string Playing(const Engine::Animator& animator) {
    return animator.IsInTransition() ? animator.NextStateName() : animator.CurrentStateName();
}

// The views of a real headless game: what the window would draw.
class ViewsInPlay : public StageGameHarness {};

TEST_F(ViewsInPlay, GuestsDishesAndTheChefAreShownAsTheyPlay) {
    StartWith({{"StageData.json", "foesPerWaveAmount", 1000}});
    std::set<std::string> guestStates;
    std::set<std::string> figures;
    std::set<Models::ChefInteractiveType> stations;
    bool dishShown = false;
    bool numberShown = false;
    bool propActing = false;
    // Needs a chef view model to exist right after the start. The pointer is kept for the whole
    // run, so that object must outlive the sampling.
    const auto* chefModel = All<Game::Systems::Chef::ChefViewModel>().front();
    RunUntil(
        [&] {
            for (const auto* view : All<Game::Waves::StageGuestView>()) {
                // A guest without an animator is passed over in this sample and can still be
                // picked up in a later one.
                if (view->GetAnimator() == nullptr) continue;
                guestStates.insert(Playing(*view->GetAnimator()));
                // The first child under visualParent is the guest's figure. Names go into a set,
                // so many guests with the same figure count once.
                figures.insert(view->visualParent->GetChild(0).GetSceneObject().Name());
            }
            dishShown = dishShown || !All<Game::Dish::DishView>().empty();
            for (const auto* text : All<Game::Systems::FloatingNumbers::FloatingTextView>()) {
                numberShown = numberShown || text->GetSceneObject().ActiveInHierarchy();
            }
            for (const auto* prop : All<Game::Systems::Chef::ChefStuffView>()) {
                // Props are read without a null check, unlike guests, so each needs its animator
                // from the first sample on.
                propActing = propActing || Playing(*prop->GetAnimator()) == "Action";
            }
            stations.insert(chefModel->ActionId);
            // The predicate serves as a sampler and never asks to stop, so the run goes on to its
            // limit of 90 and the result of RunUntil is not looked at.
            return false;
        },
        90.0);

    for (const char* state : {"Walk", "EatingDish", "MovingOut"}) EXPECT_TRUE(guestStates.contains(state)) << state;
    // Either variant will do; the test does not fix which one a guest gets.
    EXPECT_TRUE(guestStates.contains("SittingDown Left") || guestStates.contains("SittingDown Right"));
    EXPECT_TRUE(guestStates.contains("WaitingDish 0") || guestStates.contains("WaitingDish 1"));
    // Exactly four different figures have to turn up, so adding or removing one in the game
    // changes this number.
    EXPECT_EQ(figures.size(), 4u);
    EXPECT_TRUE(dishShown);
    EXPECT_TRUE(numberShown);
    EXPECT_TRUE(propActing);
    EXPECT_GE(stations.size(), 4u) << "the chef goes round the kitchen";

    const auto* chef = All<Game::Systems::Chef::ChefView>().front();
    ASSERT_EQ(chef->BodyMeshes().size(), 4u);
    for (const Engine::SkinnedMesh* mesh : chef->BodyMeshes()) {
        for (std::size_t i = 0; i < mesh->parts.size(); ++i) {
            // An assertion and not an expectation, because the next line dereferences the
            // renderer.
            ASSERT_NE(mesh->PartRenderer(i), nullptr);
            EXPECT_TRUE(mesh->PartRenderer(i)->IsActiveAndEnabled()) << mesh->ObjectName() << " part " << i;
        }
    }
}

TEST_F(ViewsInPlay, TheBossSitsInItsOwnSceneryForTheFight) {
    // Shortens the stage to one wave of two foes and a boss with 40 health, so that both the start
    // and the end of the fight fall within the limits of 120 below.
    StartWith({{"StageData.json", "wavesAmount", 1},
               {"StageData.json", "foesPerWaveAmount", 2},
               {"StageBossConfig.json", "healthDefault", 40}});
    // Taken before the fight and read again after it, so the scene data has to survive both
    // changes of state.
    const Game::Waves::StageSceneData& scene = *All<Game::Waves::StageSceneData>().front();
    ASSERT_TRUE(RunUntil([] { return Stage().StageState() == Game::StageState::BossFight; }, 120.0));
    RunSeconds(0.5);
    const auto views = All<Game::Systems::Stage::Boss::StageBossView>();
    ASSERT_EQ(views.size(), 1u);
    const auto& view = *views.front();
    // The text of the boss type is the shared key: the figure under visualParent and the animator
    // controller must both carry it as their name.
    const std::string type(Models::ToString(Stage().BossController().Model().Type));
    EXPECT_EQ(view.visualParent->GetChild(0).GetSceneObject().Name(), type);
    EXPECT_NE(view.visualParent->GetChild(0).GetSceneObject().GetComponentInChildren<Engine::ShapeRenderer>(), nullptr);
    EXPECT_EQ(view.GetAnimator()->Controller()->Name(), type);
    EXPECT_FALSE(scene.Guests.Environment->ActiveInHierarchy());
    EXPECT_TRUE(scene.Boss.Environment->ActiveInHierarchy());
    // All also finds inactive objects, so the guest views must be gone and not merely hidden.
    EXPECT_TRUE(All<Game::Waves::StageGuestView>().empty());

    // Any other state ends the wait, so the test does not depend on how the fight turns out.
    ASSERT_TRUE(RunUntil([] { return Stage().StageState() != Game::StageState::BossFight; }, 120.0));
    RunSeconds(0.1);
    EXPECT_TRUE(All<Game::Systems::Stage::Boss::StageBossView>().empty());
    EXPECT_TRUE(scene.Guests.Environment->ActiveInHierarchy());
    EXPECT_FALSE(scene.Boss.Environment->ActiveInHierarchy());
}

}  // namespace
}  // namespace StartupTests
