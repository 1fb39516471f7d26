/*
 * Plays the chef on a small stage frame by frame and checks the model, the chef's view and the
 * animators of the kitchen props. ChefSystem updates the model first, then the engine frame
 * advances tweens and animators, so a single ChefFrame already shows movement. A second fixture
 * loads the chef from the real main scene and checks that body parts are bound to its skeleton, or
 * refused when the bones do not fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/rendering/SkinnedMesh.h"
#include "engine/scene/Transform.h"
#include "gameplay/chef/ChefStuffView.h"
#include "gameplay/chef/ChefStuffViewController.h"
#include "gameplay/chef/ChefSystem.h"
#include "gameplay/chef/ChefViewController.h"
#include "gameplay/scene/ChefView.h"
#include "gameplay/scene/ChefViewModel.h"
#include "gameplay/views/ViewTestSupport.h"
#include "support/CaseName.h"

namespace {

using Engine::Vector3;
using Game::Systems::Chef::ChefSystem;
using Game::Systems::Chef::ChefViewModel;
using Models::ChefInteractiveType;

// The text must match the stage's JSON exactly, line break and indent included. If it is not
// found, find gives npos and erase throws std::out_of_range, so a changed stage is noticed.
std::string WithoutFryerSpot(std::string stage) {
    const std::string spot =
        R"(,
        {"AttackId": "Fryer", "StandPoint": {"ref": "Stage/Kitchen/Fryer/Stand"}, "AnimDuration": 2.0})";
    stage.erase(stage.find(spot), spot.size());
    return stage;
}

// The state shown or being faded in.
std::string Playing(const Engine::Animator& animator) {
    // During a blend the current state is still the old one, so the next state is the one that
    // tells what was asked for.
    return animator.IsInTransition() ? animator.NextStateName() : animator.CurrentStateName();
}

class ChefPresentationTest : public ViewTests::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        AddController("Chef.Animator", "animators/Chef.json");
        AddController("Kitchen.Knife.Animator", "animators/props/Knife.json");
        AddController("Kitchen.Fridge.Animator", "animators/props/Fridge.json");
    }
    // Call this before ChefFrame or StandPoint: scene, model and chef are null until then.
    void Start(const std::string& stage = ViewTests::SmallStage) {
        scene = &LoadStage(stage);
        model = scene->Chef.ChefViewModel;
        chef = std::make_unique<ChefSystem>();
    }
    // The game's update, then the engine's frame (tweens and animators).
    void ChefFrame(float step = Step) {
        chef->DoUpdate();
        Frame(step);
    }
    Vector3 StandPoint(ChefInteractiveType station) const {
        for (const auto& spot : scene->Chef.SpotList) {
            if (spot.AttackId == station) return spot.StandPoint->Position();
        }
        // A station without a spot gives a default vector and no failure, unlike Prop, which
        // throws.
        return {};
    }
    Engine::Animator& Prop(ChefInteractiveType station) const {
        for (const auto& stuff : scene->Chef.StuffList) {
            if (stuff.ChefActionId == station) return *stuff.ViewObject->GetComponent<Game::Systems::Chef::ChefStuffView>()->GetAnimator();
        }
        throw std::logic_error("no prop");
    }

    Game::Waves::StageSceneData* scene = nullptr;
    ChefViewModel* model = nullptr;
    std::unique_ptr<ChefSystem> chef;
};

TEST_F(ChefPresentationTest, TheChefNeverStaysAtAStationAndVisitsTheOthersInTurn) {
    // A fixed seed makes the random choices the same in every run.
    Engine::Random::Seed(3);
    Start();
    std::vector<ChefInteractiveType> visits;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        ChefFrame();
        if (visits.empty() || visits.back() != model->ActionId) visits.push_back(model->ActionId);
    }
    // More than 30 visits make at least 30 moves, enough for all six ordered pairs of three
    // stations to turn up.
    ASSERT_GT(visits.size(), 30u);
    std::set<std::pair<ChefInteractiveType, ChefInteractiveType>> moves;
    for (std::size_t i = 1; i < visits.size(); ++i) moves.insert({visits[i - 1], visits[i]});
    // Every station leads to each of the other two, and never to itself.
    EXPECT_EQ(moves.size(), 6u);
    for (const auto& [from, to] : moves) EXPECT_NE(from, to);
}

// distance is how far from the stand point the chef starts, placedAt how far away the slide
// begins: 3 units are cut to 1, while 0.5 stays 0.5.
struct Approach {
    const char* name;
    float distance;
    float placedAt;
};
void PrintTo(const Approach& c, std::ostream* os) { *os << c.name; }

class ChefApproachTest : public ChefPresentationTest, public ::testing::WithParamInterface<Approach> {};

TEST_P(ChefApproachTest, AFarChefIsBroughtCloseAndSlidesIntoTheStation) {
    // With the Fryer gone, a chef at the Knife can only go to the Fridge, so the test needs no
    // seed.
    Start(WithoutFryerSpot(ViewTests::SmallStage));
    model->ActionId = ChefInteractiveType::Knife;
    const Vector3 stand = StandPoint(ChefInteractiveType::Fridge);
    model->Position = stand + Vector3{0.0f, 0.0f, -GetParam().distance};

    ChefFrame();
    ASSERT_EQ(model->ActionId, ChefInteractiveType::Fridge);
    // The full 1.8 is still left: this first update has taken nothing off it.
    EXPECT_FLOAT_EQ(model->AnimationTimeLeft, 1.5f + 0.3f);
    EXPECT_TRUE(model->IsInMotion);
    EXPECT_NEAR(Engine::Quaternion::Angle(model->Rotation, scene->Chef.SpotList[1].StandPoint->Rotation()), 0.0f, 1e-3f);
    // The station is turned a quarter: the chef comes from its right-hand side.
    EXPECT_NEAR(model->MotionAnimationVector.x, 1.0f, 1e-4f);
    EXPECT_NEAR(model->MotionAnimationVector.y, 0.0f, 1e-4f);
    Engine::Animator& animator = *scene->Chef.ChefView->animator;
    EXPECT_EQ(animator.CurrentStateName(), "Motion");
    EXPECT_FLOAT_EQ(animator.GetFloat(Engine::Animator::StringToHash("MotionX")), 1.0f);

    // The first frame of the slide has already covered part of the way from the placing point.
    const float left = Vector3::Distance(model->Position, stand);
    // The bounds follow placedAt: between 0.5 and 1 for the far chef, between 0.25 and 0.5 for the
    // near one. Sliding from the original 3 units would fail the first check.
    EXPECT_LT(left, GetParam().placedAt);
    EXPECT_GT(left, GetParam().placedAt * 0.5f);
    for (int frame = 0; frame < 8; ++frame) ChefFrame();
    // After nine frames under 5% of the way is left, yet the motion is still on: the slide starts
    // fast and ends slowly.
    EXPECT_LT(Vector3::Distance(model->Position, stand), GetParam().placedAt * 0.05f) << "eased out";
    EXPECT_TRUE(model->IsInMotion);
    // That makes 21 frames in all, by which time the slide is over.
    for (int frame = 0; frame < 12; ++frame) ChefFrame();
    EXPECT_FALSE(model->IsInMotion);
    // Compared exactly, so the slide has to end on the stand point and not just near it.
    EXPECT_EQ(model->Position, stand);
    EXPECT_LT(Vector3::Distance(scene->Chef.ChefView->GetTransform().Position(), stand), 0.01f);
    EXPECT_EQ(animator.GetInteger(Engine::Animator::StringToHash("AttackIndex")), 2);
    EXPECT_EQ(Playing(Prop(ChefInteractiveType::Fridge)), "Action");
    EXPECT_EQ(Playing(Prop(ChefInteractiveType::Knife)), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Distances, ChefApproachTest,
                         ::testing::Values(Approach{"ThreeUnits", 3.0f, 1.0f}, Approach{"HalfAUnit", 0.5f, 0.5f}),
                         TestSupport::CaseName{});

TEST_F(ChefPresentationTest, PropsPlayTheirActionOnlyForTheirOwnStation) {
    scene = &LoadStage(ViewTests::SmallStage);
    // No ChefSystem is made here, so the props move only when this test asks.
    Game::Systems::Chef::ChefStuffViewController props(scene->Chef);
    EXPECT_EQ(props.FindStuffView(ChefInteractiveType::Fryer), nullptr);
    // The stage has no Fryer prop; asking for one must be harmless.
    props.PlayStuffAnimation(ChefInteractiveType::Fryer);
    props.PlayStuffAnimation(ChefInteractiveType::Knife, 0.5f);
    // The Knife was given a delay of 0.5: at 0.25 it is still idle, and 0.25 + 0.3 = 0.55 is past
    // the delay.
    Frame(0.25f);
    EXPECT_EQ(Playing(Prop(ChefInteractiveType::Knife)), "Idle");
    Frame(0.3f);
    EXPECT_EQ(Playing(Prop(ChefInteractiveType::Knife)), "Action");
    EXPECT_EQ(Playing(Prop(ChefInteractiveType::Fridge)), "Idle");

    // A second entry for the Knife makes the station ambiguous, so building the controller must
    // throw and name it.
    scene->Chef.StuffList.push_back(scene->Chef.StuffList.front());
    EXPECT_THAT([&] { Game::Systems::Chef::ChefStuffViewController twice(scene->Chef); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("Knife")));
}

// The kitchen's chef of the real scene, outside any scene, and its body parts.
class ChefBodyTest : public ViewTests::ViewTest {
protected:
    // Registers the part templates under addresses such as "Chef.Legs", where Assemble looks them
    // up.
    void SetUp() override {
        ViewTest::SetUp();
        for (const char* part : {"Legs", "Body", "Arms", "Head"}) {
            AddTemplate(std::string("Chef.") + part, std::string("templates/chef/") + part + ".json");
        }
        LoadChef();
    }
    // Builds a fresh chef on each call. The old view belonged to the build being replaced, so it
    // is cleared before the search. A failed ASSERT leaves only this function, not its caller.
    void LoadChef() {
        built = Engine::TemplateBuilder::LoadScene(ViewTests::ContentDir() + "/scenes/Main.json");
        ASSERT_TRUE(built.ok);
        view = nullptr;
        for (auto& root : built.roots) {
            if (Engine::SceneObject* found = root->Find("Kitchen/Chef")) view = found->GetComponent<Game::Systems::Chef::ChefView>();
        }
        ASSERT_NE(view, nullptr);
    }
    // Gives null both for an unknown address and for an asset that is not a SceneObject.
    void Assemble() {
        view->AssembleBody([this](const std::string& address) -> const Engine::SceneObject* {
            const auto it = assets.assets.find(address);
            return it != assets.assets.end() ? dynamic_cast<Engine::SceneObject*>(it->second) : nullptr;
        });
    }

    Engine::SceneBuildResult built;
    Game::Systems::Chef::ChefView* view = nullptr;
};

TEST_F(ChefBodyTest, EveryBodyPartIsPutOnTheChefsOwnSkeleton) {
    ASSERT_EQ(view->bodyParts.size(), 4u);
    Assemble();
    ASSERT_EQ(view->BodyMeshes().size(), 4u);
    for (const Engine::SkinnedMesh* mesh : view->BodyMeshes()) {
        SCOPED_TRACE(mesh->GetSceneObject().Parent()->Name());
        EXPECT_EQ(mesh->GetSceneObject().Parent(), &view->GetSceneObject());
        EXPECT_FALSE(mesh->parts.empty());
        // Climbs from the bone towards the top. Ending at null instead of bonesRoot means the mesh
        // is still tied to bones outside the chef's skeleton.
        for (const Engine::Transform* bone : mesh->bones) {
            // Each bone is the skeleton's own bone of that name.
            const Engine::SceneObject* walk = &bone->GetSceneObject();
            while (walk != nullptr && walk != &view->bonesRoot->GetSceneObject()) walk = walk->Parent();
            EXPECT_NE(walk, nullptr) << bone->GetSceneObject().Name();
        }
        EXPECT_NE(mesh->rootBone, nullptr);
    }
    // Assembling again must add nothing: four meshes, not eight.
    Assemble();
    EXPECT_EQ(view->BodyMeshes().size(), 4u) << "once";
}

TEST_F(ChefBodyTest, ASkeletonWithTwinBonesOrWithoutABoneAPartNeedsIsRefused) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything.
        void (*spoil)(Engine::Transform& root);
        const char* message;
    };
    const Case cases[] = {
        {"twin", [](Engine::Transform& root) { Engine::SceneObject::Create("Neck", &root.Find("Hips")->GetSceneObject()); },
         "Two bones are named \"Neck\""},
        {"missing", [](Engine::Transform& root) { root.Find("Hips/Spine/Chest/Arm.L/Hand.L")->GetSceneObject().SetName("Paw"); },
         "The skeleton has no bone \"Hand.L\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an unspoiled skeleton; otherwise the twin "Neck" of the first case would
        // still be there in the second.
        LoadChef();
        c.spoil(*view->bonesRoot);
        EXPECT_THAT([&] { Assemble(); }, ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr(c.message)));
    }
}

}  // namespace
