/*
 * Blends the guest's pose from where it stands to the seat anchor, computing each frame from the
 * elapsed time and the two fixed end poses.
 */
#include "gameplay/guests/states/GuestSittingDownState.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/scene/SeatSceneData.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

void GuestSittingDownState::OnEnter() {
    const Data::StageGuestSeatModel& seat = RequiredSeat();
    const Engine::Transform* anchor = seat.SceneData->GuestSeatAnchor;
    _fromPosition = _model->Position;
    _fromRotation = _model->Rotation;
    // Without an anchor the target is the current pose, so the guest stays put but still spends
    // the full duration here.
    _toPosition = anchor != nullptr ? anchor->Position() : _model->Position;
    _toRotation = anchor != nullptr ? anchor->Rotation() : _model->Rotation;
    _elapsed = 0.0f;
    _isSliding = true;
}

void GuestSittingDownState::OnUpdate() {
    if (!_isSliding) return;
    _elapsed += Engine::Time::DeltaTime();
    // The clamp stops a long frame from overshooting the seat: 0.155 s gives 0.5, while 0.4 s
    // gives 1.
    const float t = std::clamp(_elapsed / SitDownDuration, 0.0f, 1.0f);
    _model->Position = Engine::Vector3::Lerp(_fromPosition, _toPosition, t);
    _model->Rotation = Engine::Quaternion::Slerp(_fromRotation, _toRotation, t);
    _context.ViewController.SyncGuestPositionAndRotation(_model->Info());
}

void GuestSittingDownState::OnExit() {
    _isSliding = false;
    _context.ViewController.SyncGuestPositionAndRotation(_model->Info());
}

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
