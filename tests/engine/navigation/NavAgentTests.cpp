/*
 * Moves navigation agents with hand-stepped frames and checks arrival, the limits on acceleration
 * and turning, and what stops an agent. An agent is built by a shared helper, given a destination
 * and then advanced only by the FrameStepper, so distances and angles follow from the step length.
 * The arrival test runs once per stopping distance; the others use a stopping distance of zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/FrameStepper.h"
#include "engine/scene/SceneObject.h"

namespace {

using Engine::NavAgent;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using EngineTests::FrameStepper;

// Agents start at the origin with round limits that the expected numbers rely on: speed 2,
// acceleration 8 and 360 degrees per second. A test that changes a limit must do so before
// stepping.
NavAgent& MakeAgent(float stoppingDistance) {
    NavAgent& agent = SceneObject::Create("Agent").AddComponent<NavAgent>();
    agent.speed = 2.0f;
    agent.acceleration = 8.0f;
    agent.angularSpeed = 360.0f;
    agent.stoppingDistance = stoppingDistance;
    return agent;
}

class NavAgentArrivalTest : public ::testing::TestWithParam<float> {};

TEST_P(NavAgentArrivalTest, ReachesTheDestinationAndStopsWithinTheStoppingDistance) {
    FrameStepper frames;
    const float stopping = GetParam();
    NavAgent& agent = MakeAgent(stopping);
    // A 3-4-5 triangle from the origin, so the remaining distance starts at exactly 5.
    const Vector3 destination{4, 0, 3};
    ASSERT_TRUE(agent.SetDestination(destination));
    EXPECT_EQ(agent.Destination(), destination);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 5.0f);

    float fastest = 0.0f;
    float closest = 5.0f;
    // 300 frames are five seconds. Five units at full speed take 2.5 s, which leaves ample time
    // for speeding up and braking.
    for (int frame = 0; frame < 300; ++frame) {
        frames.Step(1.0f / 60.0f);
        // Extremes are recorded per frame, since a brief overshoot in speed or position would not
        // show in the final state.
        fastest = std::max(fastest, agent.Velocity().Magnitude());
        closest = std::min(closest, agent.RemainingDistance());
    }
    EXPECT_LE(fastest, agent.speed + 1e-4f);
    EXPECT_GE(closest, stopping - 1e-4f) << "never runs past the stopping point";
    EXPECT_LE(agent.RemainingDistance(), stopping + 1e-3f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    // Only with a stopping distance of zero should the agent stand on the destination itself. The
    // squared limit of 0.001 allows about 0.03 units.
    if (stopping == 0.0f) {
        const Vector3 d = agent.GetTransform().Position() - destination;
        EXPECT_LT(d.SqrMagnitude(), 0.001f) << "close enough for a waypoint to count as reached";
    }
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, NavAgentArrivalTest, ::testing::Values(0.0f, 0.5f, 2.0f),
                         [](const auto& info) {
                             // 0.5 reads "Within0_5": gtest names allow no dot.
                             std::ostringstream text;
                             // Test names must be unique within the suite, and these become
                             // Within0, Within0_5 and Within2.
                             text << "Within" << info.param;
                             std::string name = text.str();
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(NavAgentTest, AcceleratesAndTurnsAtItsLimits) {
    FrameStepper frames;
    NavAgent& agent = MakeAgent(0.0f);
    agent.angularSpeed = 90.0f;
    agent.SetDestination({10, 0, 0});
    // One step of 0.1 s at acceleration 8 gives speed 0.8. The position of 0.08 shows that the new
    // speed already applies to this step's move.
    frames.Step(0.1f);
    EXPECT_NEAR(agent.Velocity().Magnitude(), 0.8f, 1e-4f) << "acceleration x frame time, not full speed";
    EXPECT_NEAR(agent.GetTransform().Position().x, 0.08f, 1e-4f);
    const float turned = Quaternion::Angle(Quaternion::Identity(), agent.GetTransform().Rotation());
    EXPECT_NEAR(turned, 9.0f, 0.1f) << "90 degrees per second for 0.1 s";
    // Two more seconds cover at most 4 of the 10 units, so the agent is still moving when its
    // facing is read.
    frames.Steps(20, 0.1f);
    const Vector3 facing = agent.GetTransform().Forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f) << "faces its direction of motion once turned";
}

TEST(NavAgentTest, StoppedAndWarpedAgentsHoldStill) {
    FrameStepper frames;
    NavAgent& agent = MakeAgent(0.0f);
    agent.SetDestination({5, 0, 0});
    frames.Steps(5, 0.1f);
    // Stopping freezes the agent at once but keeps its path, unlike Warp below.
    agent.SetIsStopped(true);
    const Vector3 held = agent.GetTransform().Position();
    frames.Steps(5, 0.1f);
    EXPECT_EQ(agent.GetTransform().Position(), held);
    EXPECT_TRUE(agent.HasPath());

    // The stop is lifted first, so that the agent holding still after the warp is due to the lost
    // path and not to the stop flag.
    agent.SetIsStopped(false);
    EXPECT_TRUE(agent.Warp({-1, 0, -1}));
    EXPECT_FALSE(agent.HasPath());
    frames.Steps(5, 0.1f);
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(-1, 0, -1));
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);

    agent.GetSceneObject().SetActive(false);
    EXPECT_FALSE(agent.SetDestination({1, 0, 1})) << "a disabled agent takes no path";
}

}  // namespace
