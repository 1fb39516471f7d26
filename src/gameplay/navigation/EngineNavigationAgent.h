#pragma once

#include <deque>

#include "engine/scene/Handle.h"
#include "gameplay/navigation/INavigationAgentInfo.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class NavAgent;
}

namespace Game::Systems::Navigation {

// Feeds a queue of waypoints to the engine's agent on the same object, one
// at a time, passing at most one waypoint per frame.
class EngineNavigationAgent : public Velto::Tools::RequiredFieldsComponent, public INavigationAgentInfo {
public:
    // Squared distance under which a waypoint counts as reached.
    static constexpr float ReachedSqrDistance = 0.001f;

    // The engine's agent, set in the template.
    Engine::Handle<Engine::NavAgent> navMeshAgent;

    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;
    Engine::Vector3 Destination() const override;
    bool IsDestinationReached() const override;

    void SetDestination(const Engine::Vector3& destination);
    void EnqueueWaypoint(const Engine::Vector3& waypoint) { _waypoints.push_back(waypoint); }
    std::size_t QueuedWaypoints() const { return _waypoints.size(); }

protected:
    void Update() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    bool IsWaypointReached() const;

    std::deque<Engine::Vector3> _waypoints;
};

// Adds "EngineNavigationAgent" to the component registry.
void RegisterNavigationComponents();

}  // namespace Game::Systems::Navigation
