#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Systems::Navigation {

// What callers may read of a navigation agent.
class INavigationAgentInfo {
public:
    virtual ~INavigationAgentInfo() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    // The point the agent is heading for now.
    virtual Engine::Vector3 Destination() const = 0;
    // At the last waypoint.
    virtual bool IsDestinationReached() const = 0;
};

}  // namespace Game::Systems::Navigation
