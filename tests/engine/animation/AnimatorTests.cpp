/*
 * Checks a state machine for animations: a controller parsed from JSON holds states, parameters
 * and transitions, and an Animator on a scene object moves through them as frames pass. The
 * fixture parses one Guest controller, hands it to an animator and advances time with the
 * FrameStepper; tests set parameters or start a fade, step frames and read states and times. The
 * last tests cover the parser, which answers bad input with nullptr and a line in `errors`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/routines/FrameStepper.h"
#include "engine/scene/SceneObject.h"
#include "support/CaseName.h"

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::SceneObject;
using EngineTests::FrameStepper;
using ::testing::HasSubstr;

// Only Idle to Walk has a blend, 0.5 s; the transitions without a duration are complete after the
// frame that starts them. `exitTime` counts in plays of the state, so 1.0 on Eat means its full
// 0.5 s.
const char* GuestController = R"({
  "name": "Guest",
  "defaultState": "Idle",
  "parameters": [
    {"name": "EatingDish", "type": "trigger"},
    {"name": "IsMoving", "type": "bool"},
    {"name": "RandomIndex", "type": "int"},
    {"name": "Hunger", "type": "float"}
  ],
  "states": [
    {"name": "Idle", "duration": 2.0},
    {"name": "Walk", "duration": 1.0},
    {"name": "Eat", "duration": 0.5, "loop": false},
    {"name": "Burp", "duration": 1.0},
    {"name": "Fidget", "duration": 1.0}
  ],
  "transitions": [
    {"from": "Any", "to": "Eat", "trigger": "EatingDish"},
    {"from": "Idle", "to": "Walk", "duration": 0.5,
     "conditions": [{"parameter": "IsMoving", "mode": "If"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsMoving", "mode": "IfNot"}]},
    {"from": "Idle", "to": "Fidget",
     "conditions": [{"parameter": "RandomIndex", "mode": "Equals", "threshold": 2}]},
    {"from": "Eat", "to": "Burp", "exitTime": 1.0}
  ]
})";

std::unique_ptr<AnimatorController> Parse(const char* text, std::vector<std::string>& errors) {
    // json::parse throws on malformed text, so the texts passed here must be valid JSON; only
    // mistakes in their content reach `errors`.
    return AnimatorController::FromJson(nlohmann::json::parse(text), "Guest.Animator.json", errors);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        controller = Parse(GuestController, errors);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // animator.
        ASSERT_TRUE(controller) << (errors.empty() ? "" : errors[0]);
        animator = &SceneObject::Create("Guest").AddComponent<Animator>();
        // The animator gets a raw pointer while the fixture keeps ownership, so the controller
        // must live as long as animators are stepped with it. It can serve several: one test gives
        // it to a second animator.
        animator->SetController(controller.get());
    }

    FrameStepper frames;
    std::unique_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersAreReadAndWrittenByHashedName) {
    // The second text is put together at run time, so equal hashes must come from the characters
    // and not from a shared literal.
    EXPECT_EQ(Animator::StringToHash("IsMoving"), Animator::StringToHash(std::string("Is") + "Moving"));
    EXPECT_NE(Animator::StringToHash("IsMoving"), Animator::StringToHash("IsSittingRight"));

    animator->SetBool(Animator::StringToHash("IsMoving"), true);
    animator->SetInteger("RandomIndex", 3);
    animator->SetFloat(Animator::StringToHash("Hunger"), 0.25f);
    animator->SetTrigger("Unlisted");
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("IsMoving")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("RandomIndex")), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Hunger")), 0.25f);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Unlisted"))) << "no transition consumes it";
    EXPECT_EQ(animator->LastTrigger(), Animator::StringToHash("Unlisted"));
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Nothing")));

    // Values set before a controller is given are kept, and its transitions read them.
    Animator& early = SceneObject::Create("Early").AddComponent<Animator>();
    early.SetFloat("Hunger", 0.5f);
    early.SetBool("IsMoving", true);
    early.SetController(controller.get());
    EXPECT_FLOAT_EQ(early.GetFloat(Animator::StringToHash("Hunger")), 0.5f);
    // One frame of 0.25 s ends inside the 0.5 s blend, so Walk is still the next state and not the
    // current one.
    frames.Step(0.25f);
    EXPECT_EQ(early.NextStateName(), "Walk");
}

TEST_F(AnimatorTest, TransitionsFollowTriggersConditionsAndExitTime) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetBool("IsMoving", true);
    frames.Step(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->NextStateName(), "Walk");
    frames.Steps(2, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");

    animator->SetBool("IsMoving", false);
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetInteger("RandomIndex", 2);
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Fidget");

    animator->SetTrigger("EatingDish");
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Eat");
    // Left set, the trigger could start Eat again later, since this transition leaves from Any.
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("EatingDish"))) << "the transition consumes it";
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Eat");
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Burp") << "leaves at the end of the half-second state";
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeBlendsOverSecondsFromTheOffset) {
    animator->CrossFadeInFixedTime("Walk", 0.5f, 0, 0.25f);
    EXPECT_EQ(animator->CrossFadeWeight(), 0.0f);
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->CrossFadeWeight(), 0.5f);
    EXPECT_FLOAT_EQ(animator->NextNormalizedTime(), 0.5f) << "0.25 s offset plus 0.25 s played, of 1 s";
    frames.Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_FALSE(animator->IsInTransition());
    // This is 0.25 s of offset plus 0.5 s of fade, in a state of 1 s. It is read before another
    // frame runs, because IsMoving is false and the controller's own transition could then lead
    // from Walk back to Idle.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);

    // The position is a fraction of the state here, not seconds as in the cross fade: 0.5 means 1
    // s into the 2 s Idle. It applies at once, without a frame.
    animator->Play("Idle", -1, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "an unknown state is ignored";
}

TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
    animator->GetSceneObject().SetActive(false);
    frames.Step(0.5f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    animator->GetSceneObject().SetActive(true);
    frames.Step(0.5f);
    // 0.5 s of the 2 s Idle state; the half second spent inactive is not made up, or this would be
    // 0.5.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
}

// One faulty controller: valid JSON with a single mistake, so exactly one error is due. `expected`
// is a part of that error line.
struct BadCase {
    const char* name;
    const char* json;
    const char* expected;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase;
// without it failures would print the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class AnimatorControllerErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimatorControllerErrorTest, ReportsOneLineNamingFileAndField) {
    std::vector<std::string> errors;
    EXPECT_EQ(Parse(GetParam().json, errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Guest.Animator.json: "));
    EXPECT_THAT(errors[0], HasSubstr(GetParam().expected));
}

// The generator passed last names the tests, and gtest wants those names unique and made of
// letters, digits or underscores. The transitions here give no `from` and no error mentions it, so
// that field may be left out.
INSTANTIATE_TEST_SUITE_P(
    ControllerProblems, AnimatorControllerErrorTest,
    ::testing::Values(
        BadCase{"NoStates", R"({"states": []})", "states: at least one state is required"},
        BadCase{"StateWithoutName", R"({"states": [{"duration": 1}]})", "states[0].name: missing required field"},
        BadCase{"DurationNotNumber", R"({"states": [{"name": "A", "duration": "long"}]})",
                "states[0].duration: expected a number"},
        BadCase{"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "duplicate state \"A\""},
        BadCase{"UnknownTarget", R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]})",
                "transitions[0].to: unknown state \"B\""},
        BadCase{"UnknownTrigger", R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "Go"}]})",
                "transitions[0].trigger: unknown parameter \"Go\""},
        BadCase{"NoCondition", R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})",
                "transitions[0]: a transition needs a trigger, a condition or an exit time"},
        BadCase{"BadParameterType", R"({"parameters": [{"name": "P", "type": "text"}], "states": [{"name": "A"}]})",
                "parameters[0].type: expected float, int, bool or trigger"},
        BadCase{"UnknownDefault", R"({"defaultState": "Z", "states": [{"name": "A"}]})",
                "defaultState: unknown state \"Z\""}),
    TestSupport::CaseName{});

TEST(AnimatorControllerFileTest, AMissingOrBrokenFileIsReportedNotThrown) {
    std::vector<std::string> errors;
    // An absent file comes back as nullptr and one line in `errors`, so callers have to check the
    // pointer before using the controller.
    EXPECT_EQ(AnimatorController::LoadFile("tests/engine/animation/no-such-file.json", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("no-such-file.json: cannot be read"));
}

}  // namespace
