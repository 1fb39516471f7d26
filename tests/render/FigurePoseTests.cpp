/*
 * Checks the pose that FigurePose derives from an animator's state, parameters and elapsed time.
 * Each case builds a guest, puts its animator into one state, moves time forward by a fixed amount
 * and asks for the pose of a child object. The final test covers an object without an animator,
 * which keeps an identity pose. Scene and loop state is static, so it is reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "render/FigurePose.h"

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::SceneObject;
using Render::FigurePose;
using Render::Pose;

// The durations give the cases' seconds their meaning: 0.2 s into the 0.8 s Walk is a quarter of
// the way through, and 0.6 s into Disappear is three quarters. State names must match the strings
// passed to Play.
constexpr const char* kFigure = R"({
  "name": "Figure", "defaultState": "WaitingSeat 0",
  "parameters": [{"name": "IsSittingRight", "type": "bool"}, {"name": "IsMoving", "type": "bool"}],
  "states": [{"name": "WaitingSeat 0", "duration": 2.0}, {"name": "WaitingSeat 1", "duration": 2.0},
             {"name": "Walk", "duration": 0.8}, {"name": "SittingDown Left", "duration": 0.3, "loop": false},
             {"name": "WaitingDish 0", "duration": 2.0}, {"name": "EatingDish", "duration": 1.0},
             {"name": "Disappear", "duration": 0.8, "loop": false}]
})";

struct PoseCase {
    const char* name;
    const char* state;
    bool sittingRight;
    float seconds;
    // Tests a sign or a threshold rather than an exact figure, so small changes to the motion do
    // not break the case.
    std::function<bool(const Pose&)> holds;
};
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class FigurePoses : public ::testing::TestWithParam<PoseCase> {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Engine::SceneManager::CreateScene("Poses");
        std::vector<std::string> errors;
        controller = AnimatorController::FromJson(nlohmann::json::parse(kFigure), "Figure.json", errors);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so controller is not used
        // while null.
        ASSERT_TRUE(controller);
    }
    void TearDown() override { Engine::FrameLoop::ResetForTests(); }
    // The animator receives only a raw pointer, so the fixture owns the controller for the whole
    // test. Members are destroyed after TearDown, which means it still exists while the loop is
    // reset.
    std::unique_ptr<AnimatorController> controller;
};

TEST_P(FigurePoses, FollowTheAnimatorState) {
    const PoseCase& c = GetParam();
    SceneObject& figure = SceneObject::Create("Guest");
    figure.GetTransform().SetPosition({2.0f, 0.0f, 1.0f});
    auto& animator = figure.AddComponent<Animator>();
    animator.SetController(controller.get());
    animator.SetBool("IsSittingRight", c.sittingRight);
    animator.Play(c.state);
    // Time is moved by hand, so the result does not depend on real frame times.
    animator.Advance(c.seconds);
    // Head has no animator of its own, so For must find the one on its parent. The ground point is
    // likewise expected at the guest's x of 2.
    SceneObject& head = SceneObject::Create("Head", &figure);
    const Pose pose = FigurePose::For(head);
    EXPECT_FALSE(pose.identity);
    EXPECT_FLOAT_EQ(pose.ground.x, 2.0f);
    EXPECT_TRUE(c.holds(pose)) << "offset " << pose.offset.y << " lean " << pose.lean << " stretch " << pose.stretch;
}

// The sign of lean tells the sides apart: positive when sitting left, negative when IsSittingRight
// is set. The WaitingDish case advances by 0 seconds, so the seated pose has to be there from the
// first moment.
INSTANTIATE_TEST_SUITE_P(
    AnimatorStates, FigurePoses,
    ::testing::Values(
        PoseCase{"WalkingBobsUp", "Walk", false, 0.2f, [](const Pose& p) { return p.offset.y > 0.03f; }},
        PoseCase{"SittingLeftSinksAndLeansRight", "SittingDown Left", false, 0.1f,
                 [](const Pose& p) { return p.offset.y < -0.2f && p.lean > 0.0f; }},
        PoseCase{"SittingRightLeansLeft", "WaitingDish 0", true, 0.0f,
                 [](const Pose& p) { return p.offset.y < -0.2f && p.lean < 0.0f; }},
        PoseCase{"EatingWobbles", "EatingDish", false, 0.08f, [](const Pose& p) { return p.stretch > 0.92f; }},
        PoseCase{"IdleVariantSways", "WaitingSeat 1", false, 0.5f,
                 [](const Pose& p) { return p.lean > 0.05f && p.offset.y == 0.0f; }},
        PoseCase{"DisappearingShrinks", "Disappear", false, 0.6f, [](const Pose& p) { return p.stretch < 0.3f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigurePose, ObjectsWithoutAnAnimatorStayAsBuilt) {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::CreateScene("Poses");
    SceneObject& table = SceneObject::Create("Table");
    EXPECT_TRUE(FigurePose::For(table).identity);
    const Engine::Vector3 p{1.0f, 2.0f, 3.0f};
    // Compared exactly, so an identity pose must return the point without rounding.
    EXPECT_EQ(FigurePose::For(table).Apply(p), p);
    Engine::FrameLoop::ResetForTests();
}

}  // namespace
