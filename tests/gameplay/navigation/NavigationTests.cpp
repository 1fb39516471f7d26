/*
 * Checks that agents walk their waypoints in order, report arrival only at the last one, and leave
 * nothing behind when destroyed. The fixture parses an agent template, offers it through a fake
 * assets provider and then builds the navigation system. A test creates an agent, gives it a route
 * or a destination, and steps Frame, which runs the engine loop that moves it. Agents are handled
 * through their interface, and cast to the concrete type only for handles and the waypoint queue.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/IAssetsProvider.h"
#include "core/services/ScopedServiceLocator.h"
#include "engine/animation/MotionComponents.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "gameplay/navigation/EngineNavigationAgent.h"
#include "gameplay/navigation/EngineNavigationSystem.h"
#include "support/TemplateAssets.h"
#include "tools/support/LogCapture.h"

namespace {

using TestSupport::TemplateAssets;

using Engine::Vector3;
using Game::Systems::Navigation::EngineNavigationAgent;
using Game::Systems::Navigation::EngineNavigationSystem;
using Game::Systems::Navigation::INavigationAgentInfo;

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Engine::RegisterMotionComponents();
        Game::Systems::Navigation::RegisterNavigationComponents();
        // Acceleration 100 reaches speed 2 in 0.02 s, less than one frame, so travel times can be
        // estimated from the speed alone. The empty `ref` goes with a NavAgent on the same object.
        _template = Engine::TemplateBuilder::ParseTemplate(R"({"name": "Agent", "components": [
                {"type": "NavAgent", "speed": 2, "acceleration": 100, "stoppingDistance": 0},
                {"type": "EngineNavigationAgent", "navMeshAgent": {"ref": "", "component": "NavAgent"}}]})",
                                                           "agent.json")
                            .root;
        ASSERT_NE(_template, nullptr);
        _assets.assets["AI.NavigationAgent"] = _template.get();
        _locator.Locator().Register<Game::Assets::IAssetsProvider>(&_assets);
        _system = std::make_unique<EngineNavigationSystem>();
    }

    void Frame() {
        _now += 0.05;
        // At speed 2 an agent covers 0.1 units in a frame of this length.
        Engine::FrameLoop::RunFrame(0.05f, _now);
    }

    Game::Services::ScopedServiceLocator _locator;
    TemplateAssets _assets;
    std::unique_ptr<Engine::SceneObject> _template;
    std::unique_ptr<EngineNavigationSystem> _system;
    double _now = 0.0;
};

TEST_F(NavigationTest, WaypointsAreVisitedInTurnAndArrivalIsAtTheLast) {
    // Three legs of one unit each, so about 10 frames a leg; the limit of 200 frames only stops an
    // agent that never arrives.
    const std::vector<Vector3> route{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    INavigationAgentInfo* agent = _system->CreateAgent(Vector3::Zero(), Engine::Quaternion::Identity());
    ASSERT_NE(agent, nullptr);
    _system->SetAgentWaypoints(*agent, route);
    EXPECT_EQ(agent->Destination(), route[0]);

    // Record the frame each destination was first seen and when arrival came.
    std::vector<Vector3> destinations{agent->Destination()};
    int arrivedAt = -1;
    for (int frame = 0; frame < 200 && arrivedAt < 0; ++frame) {
        // Both values are read before the frame, because the agent may switch waypoints during it.
        // The squared limit of 0.001 is about 0.03 units, less than the 0.1 covered in a frame, so
        // switching a whole frame early would show.
        const bool reachedBefore = (agent->Position() - agent->Destination()).SqrMagnitude() < 0.001f;
        const Vector3 destinationBefore = agent->Destination();
        Frame();
        if (agent->Destination() != destinationBefore) {
            // Switched only in a frame that began at the previous waypoint.
            EXPECT_TRUE(reachedBefore);
            destinations.push_back(agent->Destination());
        }
        // The loop ends at the first reported arrival. If a waypoint on the way counted as
        // arrival, `destinations` would be shorter than the route.
        if (agent->IsDestinationReached()) arrivedAt = frame;
    }
    EXPECT_EQ(destinations, route);
    ASSERT_GE(arrivedAt, 0);
    EXPECT_LT((agent->Position() - route[2]).SqrMagnitude(), 0.001f);
}

TEST_F(NavigationTest, SingleWaypointIsHeadedForDirectly) {
    INavigationAgentInfo* agent = _system->CreateAgent({0, 0, 0}, Engine::Quaternion::Identity());
    _system->SetAgentWaypoints(*agent, {{0, 0, 2}});
    // Arrival must be false as soon as the route is set, before any frame has run; otherwise the
    // loop below would end at once.
    EXPECT_FALSE(agent->IsDestinationReached());
    int frames = 0;
    while (!agent->IsDestinationReached() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(agent->IsDestinationReached());
    EXPECT_EQ(agent->Destination(), (Vector3{0, 0, 2}));
    // Two units at two per second, give or take the start-up.
    EXPECT_GE(frames, 20);
}

TEST_F(NavigationTest, DestroyedAgentsLeaveAndNewOnesStartEmpty) {
    INavigationAgentInfo* first = _system->CreateAgent({0, 0, 0}, Engine::Quaternion::Identity());
    _system->SetAgentWaypoints(*first, {{5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
    // Taken before the agent is destroyed, so the handle can tell later whether the object is
    // gone. The agent leaves the system's count at once, while the object is checked only after a
    // frame.
    const Engine::Handle<EngineNavigationAgent> firstHandle(dynamic_cast<EngineNavigationAgent*>(first));
    _system->DestroyAgent(*first);
    EXPECT_EQ(_system->AgentCount(), 0u);
    Frame();
    EXPECT_FALSE(firstHandle);

    INavigationAgentInfo* second = _system->CreateAgent({3, 0, 0}, Engine::Quaternion::Identity());
    EXPECT_EQ(_system->AgentCount(), 1u);
    // The first agent was destroyed with waypoints still ahead of it; none of them may turn up in
    // the new agent.
    EXPECT_EQ(dynamic_cast<EngineNavigationAgent*>(second)->QueuedWaypoints(), 0u);
    _system->TeleportAgent(*second, {4, 0, 4}, Engine::Quaternion::Euler(0, 90, 0));
    // A teleport takes effect immediately, with no frame in between.
    EXPECT_EQ(second->Position(), (Vector3{4, 0, 4}));
    _system->SetAgentDestination(*second, {4, 0, 6});
    EXPECT_EQ(second->Destination(), (Vector3{4, 0, 6}));

    ToolsTests::LogCapture log;
    // An empty route is refused with one error, and the agent keeps the destination it had.
    _system->SetAgentWaypoints(*second, {});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(second->Destination(), (Vector3{4, 0, 6}));
}

TEST_F(NavigationTest, MissingTemplateFailsTheCreation) {
    _assets.assets.clear();
    ToolsTests::LogCapture log;
    EXPECT_EQ(_system->CreateAgent({0, 0, 0}, Engine::Quaternion::Identity()), nullptr);
    EXPECT_EQ(_system->AgentCount(), 0u);
    ASSERT_FALSE(log.Lines().empty());
    // Only the last line is compared, so other messages may come before it; the check above makes
    // sure there is one.
    EXPECT_EQ(log.Lines().back().text, "[EngineNavigationSystem] Can't create a navigation agent");
}

}  // namespace
