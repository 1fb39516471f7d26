#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Systems::Navigation {

class INavigationAgentInfo;

// Creates, steers and destroys agents that walk over the navigation mesh.
class INavigationSystem {
public:
    virtual ~INavigationSystem() = default;
    // nullptr when the agent template is missing.
    virtual INavigationAgentInfo* CreateAgent(const Engine::Vector3& pos, const Engine::Quaternion& rot) = 0;
    // Heads for `destination`; queued waypoints stay queued.
    virtual void SetAgentDestination(INavigationAgentInfo& agent, const Engine::Vector3& destination) = 0;
    // Heads for the first point, then for each further one in turn.
    virtual void SetAgentWaypoints(INavigationAgentInfo& agent, const std::vector<Engine::Vector3>& waypoints) = 0;
    virtual void TeleportAgent(INavigationAgentInfo& agent, const Engine::Vector3& pos,
                               const Engine::Quaternion& rot) = 0;
    virtual void DestroyAgent(INavigationAgentInfo& agent) = 0;
};

}  // namespace Game::Systems::Navigation
