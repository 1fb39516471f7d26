#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "gameplay/navigation/INavigationSystem.h"

namespace Game::Assets {
class IAssetsProvider;
}

namespace Game::Systems::Navigation {

class EngineNavigationAgent;

// Agents are copies of the "AI.NavigationAgent" template moved by the
// engine's navigation.
class EngineNavigationSystem final : public INavigationSystem {
public:
    static constexpr std::string_view AgentAddress = "AI.NavigationAgent";

    // Resolves IAssetsProvider from the service locator.
    EngineNavigationSystem();

    INavigationAgentInfo* CreateAgent(const Engine::Vector3& pos, const Engine::Quaternion& rot) override;
    void SetAgentDestination(INavigationAgentInfo& agent, const Engine::Vector3& destination) override;
    // An empty list is refused with an error.
    void SetAgentWaypoints(INavigationAgentInfo& agent, const std::vector<Engine::Vector3>& waypoints) override;
    void TeleportAgent(INavigationAgentInfo& agent, const Engine::Vector3& pos,
                       const Engine::Quaternion& rot) override;
    void DestroyAgent(INavigationAgentInfo& agent) override;

    std::size_t AgentCount() const { return _agentList.size(); }

private:
    EngineNavigationAgent* Find(INavigationAgentInfo& agent);

    Assets::IAssetsProvider& _assetsProvider;
    std::vector<Engine::Handle<EngineNavigationAgent>> _agentList;
};

}  // namespace Game::Systems::Navigation
