/*
 * Drives tweens and sequences frame by frame with fixed time steps and checks values, callbacks
 * and lifetime. A test creates a tween on a transform, a component or a getter and setter pair,
 * advances the stepper and compares the value with the elapsed share of the duration. Most steps
 * are 0.25 s, which floats hold exactly, so ends fall right on a frame. Handles stay usable after
 * their tween has ended, which is how the tests ask whether it is still active.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/FrameStepper.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Sequence;
using Engine::Tween;
using Engine::TweenManager;
using Engine::Vector3;
using EngineTests::FrameStepper;
using ::testing::ElementsAre;

// A widget-like target with both tween interfaces, laid out so that the
// interface parts do not share the component's address.
class Swatch : public Engine::Component, public Engine::IAlphaTarget, public Engine::IColorTarget {
public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    // Public so that tests can read what a tween wrote. Fades start from this 1, so one towards 0
    // stands at 0.5 halfway.
    float alpha = 1.0f;
    Color color = Color::White();
};

// Meant for values with rounding in them, mostly in mid-flight; tests of exact arrival use ==
// instead.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TweenTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each one gets its own stepper.
    FrameStepper frames;
};

TEST_F(TweenTest, EveryKindReachesItsExactTargetAfterItsDuration) {
    SceneObject& mover = SceneObject::Create("Mover");
    SceneObject& lifter = SceneObject::Create("Lifter");
    lifter.GetTransform().SetPosition({3, 0, 7});
    Swatch& swatch = SceneObject::Create("Swatch").AddComponent<Swatch>();
    float plain = 10.0f;
    Vector3 model{1, 1, 1};
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    Quaternion facing = Quaternion::Identity();
    // Yaw 270 equals yaw -90, so the short way from identity is 90 degrees and not 270.
    const Quaternion behindLeft = Quaternion::Euler(0, 270, 0);

    Tween::Move(mover.GetTransform(), {2, 4, -6}, 1.0f).SetEase(Ease::Linear);
    Tween::Rotate(mover.GetTransform(), turned, 1.0f).SetEase(Ease::OutBack);
    Tween::Scale(mover.GetTransform(), {0, 0, 0}, 1.0f).SetEase(Ease::InQuad);
    Tween::MoveY(lifter.GetTransform(), 500.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(swatch, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::ColorTo(swatch, Color(1, 0, 0, 0.5f), 1.0f).SetEase(Ease::OutExpo);
    // The lambdas refer to locals of this test, which must outlive the tween that calls them.
    Tween::FloatTo([&] { return plain; }, [&](float v) { plain = v; }, 20.0f, 1.0f).SetEase(Ease::Linear);
    Tween::VectorTo([&] { return model; }, [&](const Vector3& v) { model = v; }, {5, 5, 5}, 1.0f);
    Tween::RotationTo([&] { return facing; }, [&](const Quaternion& q) { facing = q; }, behindLeft, 1.0f)
        .SetEase(Ease::Linear);

    // Half of the 1 s duration has passed, so linear tweens are at their midpoint: y goes from 0
    // to 500 and reads 250, while x and z keep 3 and 7.
    frames.Steps(2, 0.25f);
    ExpectVector(mover.GetTransform().Position(), {1, 2, -3});
    ExpectVector(lifter.GetTransform().Position(), {3, 250, 7});
    EXPECT_FLOAT_EQ(swatch.alpha, 0.5f);
    EXPECT_FLOAT_EQ(plain, 15.0f);
    // OutBack has already reached about 1.09 at this point, so the turn is well past the 45
    // degrees a linear one would show.
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), mover.GetTransform().Rotation()), 45.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), facing), 45.0f, 0.01f) << "turns the shortest way";

    // This brings the total to 1.25 s, past the end. The values must still be exactly the targets,
    // so these checks use == and allow no overshoot or rounding.
    frames.Steps(3, 0.25f);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(2, 4, -6));
    EXPECT_EQ(mover.GetTransform().Rotation(), turned);
    EXPECT_EQ(mover.GetTransform().LocalScale(), Vector3(0, 0, 0));
    EXPECT_EQ(lifter.GetTransform().Position(), Vector3(3, 500, 7));
    EXPECT_EQ(swatch.alpha, 0.0f);
    EXPECT_EQ(swatch.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(plain, 20.0f);
    EXPECT_EQ(model, Vector3(5, 5, 5));
    EXPECT_EQ(facing, behindLeft);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u) << "completed tweens die unless kept alive";
}

TEST_F(TweenTest, ASequenceRunsItsTweensWaitsAndCallbacksInOrder) {
    SceneObject& object = SceneObject::Create("Object");
    std::vector<std::string> events;
    Sequence sequence = Sequence::Create();
    // The timeline is: "begin" at 0, a move until 0.5, a wait until 1.0, "after wait" at 1.0 and a
    // second move until 1.5. The interval counts towards the duration; callbacks take no time.
    sequence.AppendCallback([&] { events.push_back("begin"); })
        .Append(Tween::MoveX(object.GetTransform(), 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            events.push_back("moved");
        }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("after wait"); })
        .Append(Tween::MoveX(object.GetTransform(), 3.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

    frames.Step(0.25f);
    EXPECT_THAT(events, ElementsAre("begin"));
    // At 0.75 s the first move is over and the wait is half done, so x must hold at 1.
    frames.Steps(2, 0.25f);
    EXPECT_THAT(events, ElementsAre("begin", "moved"));
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 1.0f) << "the wait holds the value";
    frames.Step(0.25f);
    EXPECT_THAT(events, ElementsAre("begin", "moved", "after wait"));
    frames.Step(0.25f);
    // At 1.25 s the second move is halfway from 1 to 3. Had it taken its start when it was
    // created, at x = 0, it would read 1.5 here.
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 2.0f) << "the second move starts from the first's end";
    frames.Step(0.25f);
    EXPECT_THAT(events, ElementsAre("begin", "moved", "after wait", "done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompletingUnlessAsked) {
    SceneObject& object = SceneObject::Create("Object");
    int completions = 0;
    Tween stopped = Tween::MoveX(object.GetTransform(), 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    frames.Step(0.25f);
    // Killed at a quarter of the way to 4, so x stays at 1 however many frames follow, and
    // OnComplete is not called.
    stopped.Kill();
    frames.Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(stopped.IsComplete());

    Tween finished = Tween::MoveX(object.GetTransform(), 8.0f, 1.0f).OnComplete([&] { ++completions; });
    // Kill(true) jumps to the end value and calls OnComplete at once, with no frame in between.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 8.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenCanBeRewoundAndReplayed) {
    SceneObject& object = SceneObject::Create("Object");
    int completions = 0;
    Tween tween = Tween::MoveX(object.GetTransform(), 2.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnComplete([&] { ++completions; });
    // Runs 0.75 s for a 0.5 s tween. Without auto-kill it is then both complete and active, which
    // is what allows the rewind.
    frames.Steps(3, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Puts the start value back at once but does not play; only Restart sets the tween going
    // again.
    tween.Rewind();
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 0.0f);
    frames.Step(0.25f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 0.0f) << "rewound tweens stay paused";
    tween.Restart();
    frames.Step(0.25f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 1.0f);
    frames.Step(0.25f);
    // The replay ends like the first run, so OnComplete fires a second time.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AKeptTweenGoesOnToANewEndFromWhereItsTargetIsNow) {
    Vector3 model{0, 0, 0};
    int completions = 0;
    Tween tween = Tween::VectorTo([&] { return model; }, [&](const Vector3& v) { model = v; }, {1, 0, 0}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnComplete([&] { ++completions; });
    frames.Steps(2, 0.25f);
    ExpectVector(model, {1, 0, 0});

    // Moved meanwhile: the next leg starts where the value stands, not where the last one did.
    model = {1, 2, 0};
    tween.ChangeEndValue(Vector3{1, 2, 4}, 1.0f);
    // The same tween is reused with a new end and duration; no second one is added beside it.
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    frames.Step(0.25f);
    // A quarter of the way from (1, 2, 0) to (1, 2, 4). Starting from the previous end, (1, 0, 0),
    // would give y = 0.5 instead of 2.
    ExpectVector(model, {1, 2, 1});
    frames.Steps(3, 0.25f);
    ExpectVector(model, {1, 2, 4});
    EXPECT_EQ(completions, 2);

    // A tween of another kind, or one that was killed, ignores it.
    tween.ChangeEndValue(3.0f, 1.0f);
    frames.Step(0.25f);
    ExpectVector(model, {1, 2, 4});
    tween.Kill();
    tween.ChangeEndValue(Vector3{0, 0, 0}, 1.0f);
    frames.Step(0.25f);
    ExpectVector(model, {1, 2, 4});
    // Still 2, so the ignored calls did not even replay the last leg.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenSilently) {
    SceneObject& object = SceneObject::Create("Object");
    Swatch& swatch = SceneObject::Create("Swatch").AddComponent<Swatch>();
    int callbacks = 0;
    Tween move = Tween::Move(object.GetTransform(), {1, 1, 1}, 1.0f).OnComplete([&] { ++callbacks; });
    Tween fade = Tween::Fade(swatch, 0.0f, 1.0f).OnComplete([&] { ++callbacks; });
    frames.Step(0.25f);
    // One target is a transform and the other a component reached through an interface; both
    // tweens have to notice that their object is gone.
    SceneObject::Destroy(object);
    SceneObject::Destroy(swatch.GetSceneObject());
    // Goes well past the 1 s duration, so a tween that had survived would have called OnComplete
    // by now.
    frames.Steps(5, 0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(frames.errors.empty());
}

TEST_F(TweenTest, DelayAndUnscaledTimeDecideWhenValuesMove) {
    // Scaled time stands still from here on, and only tweens with SetUpdate(true) advance.
    Engine::Time::SetTimeScale(0.0f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float delayed = 0.0f;
    Tween::FloatTo([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    Tween::FloatTo([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetUpdate(true);
    Tween::FloatTo([&] { return delayed; }, [&](float v) { delayed = v; }, 1.0f, 0.5f)
        .SetUpdate(true)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear);
    // These 0.5 s use up the whole delay, so the delayed tween is only at its start. One more step
    // is half of its 0.5 s duration and gives 0.5.
    frames.Steps(2, 0.25f);
    EXPECT_EQ(scaled, 0.0f) << "a paused game clock holds scaled tweens";
    EXPECT_GT(unscaled, 0.0f);
    EXPECT_EQ(delayed, 0.0f);
    frames.Step(0.25f);
    EXPECT_FLOAT_EQ(delayed, 0.5f);
    frames.Steps(2, 0.25f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(delayed, 1.0f);
}

TEST_F(TweenTest, KillTweensOfFindsFadeAndColourTweensOfAComponent) {
    Swatch& swatch = SceneObject::Create("Swatch").AddComponent<Swatch>();
    SceneObject& other = SceneObject::Create("Other");
    Tween fade = Tween::Fade(swatch, 0.0f, 1.0f);
    Tween tint = Tween::ColorTo(swatch, Color::Black(), 1.0f);
    Tween move = Tween::MoveX(other.GetTransform(), 1.0f, 1.0f);
    // The tweens were made through the alpha and colour interfaces, whose addresses differ from
    // the component's. Passing the component must still find both, and the result is the number
    // killed.
    EXPECT_EQ(TweenManager::KillTweensOf(swatch), 2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(tint.IsActive());
    EXPECT_TRUE(move.IsActive());
    // The second argument completes the tween as it is killed, so x is 1 without a frame being
    // run.
    EXPECT_EQ(TweenManager::KillTweensOf(other.GetTransform(), true), 1);
    EXPECT_FLOAT_EQ(other.GetTransform().Position().x, 1.0f);
}

TEST_F(TweenTest, ContentAppendedToARunningSequencePlaysAfterIt) {
    SceneObject& button = SceneObject::Create("Button");
    Engine::Transform& root = button.GetTransform();
    int completions = 0;
    Sequence press = Sequence::Create().SetAutoKill(false).OnComplete([&] { ++completions; });
    press.Append(Tween::Scale(root, {0.5f, 0.5f, 0.5f}, 0.5f).SetEase(Ease::Linear));
    frames.Step(0.25f);
    // Added at 0.25 s, while the first tween is still running. It lengthens the sequence from 0.5
    // s to 1 s and starts at 0.5 s.
    press.Append(Tween::Scale(root, {1, 1, 1}, 0.5f).SetEase(Ease::Linear));
    frames.Step(0.25f);
    ExpectVector(root.LocalScale(), {0.5f, 0.5f, 0.5f});
    // The original end has been reached, but the sequence has more to play and so is not complete.
    EXPECT_EQ(completions, 0);
    frames.Steps(2, 0.25f);
    ExpectVector(root.LocalScale(), {1, 1, 1});
    EXPECT_EQ(completions, 1);
}

// The handle is taken by value, so the coroutine keeps its own copy while suspended. The pointer
// is written after the wait and must still be valid then.
Engine::Routine WaitForTween(Tween tween, std::int64_t* resumedAt) {
    co_await tween.WaitForCompletion();
    *resumedAt = Engine::Time::FrameCount();
}

TEST_F(TweenTest, ARoutineCanWaitForATween) {
    SceneObject& curtain = SceneObject::Create("Curtain");
    // Frame counts are not negative, so -1 means that the routine has not resumed.
    std::int64_t resumedAt = -1;
    Tween open = Tween::MoveY(curtain.GetTransform(), 500.0f, 1.0f).SetEase(Ease::Linear);
    Engine::RoutineScheduler::Start(WaitForTween(open, &resumedAt));
    // The tween ends in the fourth frame, after that frame's routines have had their turn. The
    // waiting routine therefore resumes in the fifth.
    frames.Steps(4, 0.25f);
    EXPECT_EQ(resumedAt, -1) << "routines run before tweens in a frame";
    frames.Step(0.25f);
    EXPECT_EQ(resumedAt, 5);
}

}  // namespace
