/*
 * Owns the set of navigation agents, which callers hold only as INavigationAgentInfo. Creation
 * copies a template component and records a handle to the copy; each later call goes through Find,
 * which turns the interface back into an agent of this system or logs an error and makes the call
 * do nothing.
 */
#include "gameplay/navigation/EngineNavigationSystem.h"

#include <algorithm>
#include <string>

#include "core/assets/AssetProviderExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/services/SL.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/navigation/EngineNavigationAgent.h"
#include "tools/log/Log.h"

namespace Game::Systems::Navigation {

using Velto::Tools::Log::Log;

EngineNavigationSystem::EngineNavigationSystem()
    : _assetsProvider(Services::SL::Resolve<Assets::IAssetsProvider>()) {}

INavigationAgentInfo* EngineNavigationSystem::CreateAgent(const Engine::Vector3& pos, const Engine::Quaternion& rot) {
    // Stays null if the lookup yields no component, which is how failure is detected below.
    EngineNavigationAgent* proto = nullptr;
    Assets::AssetProviderExtensions::GetComponent(_assetsProvider, std::string(AgentAddress), proto);
    if (proto == nullptr) {
        Log::Error(this, "Can't create a navigation agent");
        return nullptr;
    }
    EngineNavigationAgent& agent = Engine::Instantiate(*proto, pos, rot);
    _agentList.emplace_back(&agent);
    return &agent;
}

void EngineNavigationSystem::SetAgentDestination(INavigationAgentInfo& agent, const Engine::Vector3& destination) {
    if (EngineNavigationAgent* own = Find(agent)) own->SetDestination(destination);
}

void EngineNavigationSystem::SetAgentWaypoints(INavigationAgentInfo& agent,
                                               const std::vector<Engine::Vector3>& waypoints) {
    EngineNavigationAgent* own = Find(agent);
    if (own == nullptr) return;
    if (waypoints.empty()) {
        Log::Error(this, "Waypoints list is empty");
        return;
    }
    // The first point bypasses the queue: for A, B, C the queue gains B and C and the agent heads
    // for A at once.
    for (std::size_t i = 1; i < waypoints.size(); ++i) own->EnqueueWaypoint(waypoints[i]);
    own->SetDestination(waypoints.front());
}

void EngineNavigationSystem::TeleportAgent(INavigationAgentInfo& agent, const Engine::Vector3& pos,
                                           const Engine::Quaternion& rot) {
    // Moves the transform only; the destination and queued waypoints are left as they were.
    if (EngineNavigationAgent* own = Find(agent)) own->GetTransform().SetPositionAndRotation(pos, rot);
}

void EngineNavigationSystem::DestroyAgent(INavigationAgentInfo& agent) {
    EngineNavigationAgent* own = Find(agent);
    if (own == nullptr) return;
    // Dropped from the list before the object is destroyed, so AgentCount falls at once and Find
    // no longer matches this agent.
    std::erase_if(_agentList, [own](const auto& handle) { return handle.Get() == own; });
    Engine::SceneObject::Destroy(own->GetSceneObject());
}

EngineNavigationAgent* EngineNavigationSystem::Find(INavigationAgentInfo& agent) {
    auto* own = dynamic_cast<EngineNavigationAgent*>(&agent);
    // The type alone is not enough: an agent made elsewhere has the same class but no handle in
    // this list.
    const bool known = own != nullptr && std::any_of(_agentList.begin(), _agentList.end(),
                                                     [own](const auto& handle) { return handle.Get() == own; });
    if (!known) {
        Log::Error(this, "The agent was not created by this system or is destroyed");
        return nullptr;
    }
    return own;
}

}  // namespace Game::Systems::Navigation
