#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

// Moves its scene object toward a destination in a straight line, every
// frame in FramePhase::Animation on scaled time: speeds up with
// `acceleration` to `speed`, brakes so it comes to rest at the stopping
// distance, and turns about the vertical axis toward its direction of motion
// at `angularSpeed` degrees per second.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    // Starts a path to the point; false when the agent is not enabled.
    bool SetDestination(const Vector3& destination);
    const Vector3& Destination() const { return _destination; }
    void ResetPath();
    bool HasPath() const { return _hasPath; }
    // Straight-line distance to the destination; 0 without a path.
    float RemainingDistance() const;
    bool IsStopped() const { return _isStopped; }
    // Holds the agent where it is, keeping its path.
    void SetIsStopped(bool stopped);
    const Vector3& Velocity() const { return _velocity; }
    // Puts the agent at the position, dropping its path and speed.
    bool Warp(const Vector3& position);

    // One step of `deltaTime` seconds (the frame step calls it).
    void Advance(float deltaTime);
    // The frame step: every enabled agent, on scaled time (Animation phase).
    static void AdvanceAll();

    // Editor-set.
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool updateRotation = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Turn(const Vector3& direction, float deltaTime);

    Vector3 _destination{};
    Vector3 _velocity{};
    float _speed = 0.0f;
    bool _hasPath = false;
    bool _isStopped = false;
};

}  // namespace Engine
