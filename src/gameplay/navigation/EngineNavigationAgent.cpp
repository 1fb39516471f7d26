/*
 * Walks an engine agent along a queue of points: the system sets the first destination and queues
 * the rest, and the frame update hands over the next point once the current one is within reach.
 */
#include "gameplay/navigation/EngineNavigationAgent.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace Game::Systems::Navigation {

Engine::Vector3 EngineNavigationAgent::Position() const {
    return GetTransform().Position();
}

Engine::Quaternion EngineNavigationAgent::Rotation() const {
    return GetTransform().Rotation();
}

Engine::Vector3 EngineNavigationAgent::Destination() const {
    // With no engine agent the destination is the agent's own position, so the distance is 0 and
    // every waypoint counts as reached.
    return navMeshAgent ? navMeshAgent->Destination() : Position();
}

bool EngineNavigationAgent::IsDestinationReached() const {
    return _waypoints.empty() && IsWaypointReached();
}

void EngineNavigationAgent::SetDestination(const Engine::Vector3& destination) {
    if (navMeshAgent) navMeshAgent->SetDestination(destination);
}

// Takes one waypoint per call, as the next check must measure against the new destination.
void EngineNavigationAgent::Update() {
    if (_waypoints.empty() || !IsWaypointReached()) return;
    const Engine::Vector3 next = _waypoints.front();
    _waypoints.pop_front();
    SetDestination(next);
}

bool EngineNavigationAgent::IsWaypointReached() const {
    // Compares squares to avoid a root: 0.03 units away gives 0.0009, which is reached.
    return (Position() - Destination()).SqrMagnitude() < ReachedSqrDistance;
}

void EngineNavigationAgent::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("navMeshAgent", navMeshAgent);
}

void RegisterNavigationComponents() {
    Engine::ComponentRegistry::Register<EngineNavigationAgent>(
        "EngineNavigationAgent", [](EngineNavigationAgent& agent, const Engine::FieldReader& f) {
            f.Require("navMeshAgent", agent.navMeshAgent);
        });
}

}  // namespace Game::Systems::Navigation
