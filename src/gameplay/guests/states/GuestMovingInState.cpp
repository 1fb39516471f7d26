/*
 * Walks a guest to its seat with a navigation agent that is made on entry and destroyed on exit or
 * abort. Each update copies the agent's position and rotation into the model and then syncs the
 * view from it. The state can be left when the agent reports its destination reached, or at once
 * if there is no agent.
 */
#include "gameplay/guests/states/GuestMovingInState.h"

#include "core/services/SL.h"
#include "engine/scene/Transform.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/navigation/INavigationAgentInfo.h"
#include "gameplay/navigation/INavigationSystem.h"
#include "gameplay/scene/SeatSceneData.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

GuestMovingInState::GuestMovingInState(const GuestStateContext& context)
    : _context(context), _navigationSystem(Services::SL::Resolve<Navigation::INavigationSystem>()) {
    _waypoints.reserve(8);
}

bool GuestMovingInState::CanExitState() const { return _navAgent == nullptr || _navAgent->IsDestinationReached(); }

void GuestMovingInState::OnEnter() {
    const Data::StageGuestSeatModel& seat = RequiredSeat();
    _waypoints.clear();
    // Points missing from the scene are skipped, and the walk goes on to the next one.
    for (const Engine::Transform* point : seat.SceneData->GuestWaypoints) {
        if (point != nullptr) _waypoints.push_back(point->Position());
    }
    _navAgent = _navigationSystem.CreateAgent(_model->Position, _model->Rotation);
    if (_navAgent != nullptr) _navigationSystem.SetAgentWaypoints(*_navAgent, _waypoints);
    _model->IsMoving = true;
}

void GuestMovingInState::OnUpdate() {
    if (_navAgent == nullptr) return;
    _model->Position = _navAgent->Position();
    _model->Rotation = _navAgent->Rotation();
    _context.ViewController.SyncGuestPositionAndRotation(_model->Info());
}

void GuestMovingInState::DestroyAgent() {
    if (_navAgent != nullptr) _navigationSystem.DestroyAgent(*_navAgent);
    // Clearing the pointer makes a repeated call do nothing and keeps CanExitState from asking a
    // destroyed agent.
    _navAgent = nullptr;
}

void GuestMovingInState::OnExit() {
    _model->IsMoving = false;
    DestroyAgent();
}

void GuestMovingInState::OnAbort() { DestroyAgent(); }

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
