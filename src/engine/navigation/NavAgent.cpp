/*
 * Keeps a registry of enabled agents and moves each one once per AdvanceAll. OnEnable and
 * OnDisable maintain the registry, SetDestination supplies the goal, and Advance turns it into a
 * new speed, position and heading. Arrival zeroes the speed but keeps the path, so HasPath stays
 * true until ResetPath or Warp.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ActiveList.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

struct Registry {
    ActiveList<NavAgent> agents;
};

Registry& R() {
    static Registry registry;
    return registry;
}

constexpr float ArrivalEpsilon = 1e-4f;

}  // namespace

NavAgent::NavAgent() = default;

// The registry holds raw pointers, so an agent must leave it before its memory goes.
NavAgent::~NavAgent() { R().agents.Remove(this); }

void NavAgent::AdvanceAll() {
    const float dt = Time::DeltaTime();
    R().agents.ForEach([dt](NavAgent& agent) { agent.Advance(dt); });
}

void NavAgent::OnEnable() { R().agents.Add(this); }

// The path survives, so an agent enabled again sets off for the same destination from rest.
void NavAgent::OnDisable() {
    R().agents.Remove(this);
    _velocity = Vector3::Zero();
    _speed = 0.0f;
}

void NavAgent::OnDestroy() { R().agents.Remove(this); }

bool NavAgent::SetDestination(const Vector3& destination) {
    if (!IsActiveAndEnabled()) return false;
    // The current speed is kept, so a new destination in mid-run causes no restart from zero.
    _destination = destination;
    _hasPath = true;
    return true;
}

void NavAgent::ResetPath() {
    _hasPath = false;
    _velocity = Vector3::Zero();
    _speed = 0.0f;
}

float NavAgent::RemainingDistance() const {
    return _hasPath ? Vector3::Distance(GetTransform().Position(), _destination) : 0.0f;
}

void NavAgent::SetIsStopped(bool stopped) {
    _isStopped = stopped;
    if (stopped) {
        _velocity = Vector3::Zero();
        _speed = 0.0f;
    }
}

bool NavAgent::Warp(const Vector3& position) {
    GetTransform().SetPosition(position);
    ResetPath();
    return true;
}

void NavAgent::Advance(float deltaTime) {
    if (!_hasPath || _isStopped || deltaTime <= 0.0f) return;
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector3 toTarget = _destination - position;
    const float distance = toTarget.Magnitude();
    const float travel = distance - stoppingDistance;
    if (travel <= ArrivalEpsilon) {
        _velocity = Vector3::Zero();
        _speed = 0.0f;
        return;
    }
    // Braking limit: the speed from which `acceleration` still stops the
    // agent within the distance left.
    float desired = speed;
    // From v² = 2 * a * d: with acceleration 8 and 0.25 m left the limit is 2 m/s.
    if (autoBraking && acceleration > 0.0f) desired = std::min(desired, std::sqrt(2.0f * acceleration * travel));
    if (_speed < desired) {
        _speed = acceleration > 0.0f ? std::min(desired, _speed + acceleration * deltaTime) : desired;
    } else {
        _speed = autoBraking ? desired : std::min(_speed, speed);
    }
    const Vector3 direction = toTarget / distance;
    const float step = _speed * deltaTime;
    // The last step is cut to `travel`, so the agent lands on the stopping distance and does not
    // run past it.
    if (step >= travel) {
        transform.SetPosition(position + direction * travel);
        _velocity = Vector3::Zero();
        _speed = 0.0f;
    } else {
        transform.SetPosition(position + direction * step);
        _velocity = direction * _speed;
    }
    if (updateRotation) Turn(direction, deltaTime);
}

// Height is dropped so the agent stays upright; for purely vertical motion there is no heading and
// the rotation is left alone.
void NavAgent::Turn(const Vector3& direction, float deltaTime) {
    const Vector3 flat(direction.x, 0.0f, direction.z);
    if (flat.SqrMagnitude() < 1e-8f) return;
    Transform& transform = GetTransform();
    const Quaternion target = Quaternion::LookRotation(flat.Normalized(), Vector3::Up());
    transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), target, angularSpeed * deltaTime));
}

}  // namespace Engine
