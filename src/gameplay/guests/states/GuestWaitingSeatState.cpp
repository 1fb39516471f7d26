/*
 * Walks a guest up an entrance queue and claims a seat for it once it is the longest waiting guest
 * there. Each later arrival raises this guest's place through the queue's signal, which moves its
 * target one step further forward. Movement is written to the model first and then synced to the
 * view. Exit and abort both give up the queue place through the same path.
 */
#include "gameplay/guests/states/GuestWaitingSeatState.h"

#include <algorithm>

#include "balance/BalanceModel.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "core/services/SL.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/chefhealth/ChefHealthDamageController.h"
#include "gameplay/guests/StageGuestQueue.h"
#include "gameplay/guests/StageGuestQueueProvider.h"
#include "gameplay/guests/StageGuestsRoomController.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/scene/SpawnSceneData.h"
#include "gameplay/GameConstants.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

namespace {

// Critically damped approach toward `target` that never overshoots; the
// velocity is carried from frame to frame.
Engine::Vector3 SmoothDamp(const Engine::Vector3& current, const Engine::Vector3& target, Engine::Vector3& velocity,
                           float smoothTime, float deltaTime) {
    // Keeps the division below from blowing up when the smooth time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x) that stays stable for long frames. With smoothTime 1 and
    // deltaTime 0.1, x is 0.2 and decay about 0.819; a guest at rest 2 units away then ends the
    // step about 1.965 units away.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Engine::Vector3 change = current - target;
    const Engine::Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Engine::Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the target as seen from the starting point,
    // so the result is snapped onto it.
    if (Engine::Vector3::Dot(target - current, output - target) > 0.0f) {
        output = target;
        // Output equals target by now, so the carried velocity becomes zero and the next step
        // starts from rest.
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : Engine::Vector3::Zero();
    }
    return output;
}

const Models::GuestDiscontent* SeatDiscontent() {
    const auto* config = Services::SL::Resolve<BalanceModel>().StageGuestConfig;
    return config != nullptr ? config->WaitingSeatDiscontent() : nullptr;
}

}  // namespace

GuestWaitingSeatState::GuestWaitingSeatState(const GuestStateContext& context)
    : _context(context), _discontentData(SeatDiscontent()) {}

Engine::Vector3 GuestWaitingSeatState::QueueAnchorPosition() const {
    // Without a queue or an anchor the walk falls back to the world origin.
    const Engine::Transform* anchor = _queue != nullptr ? _queue->SpawnSceneData().Anchor : nullptr;
    return anchor != nullptr ? anchor->Position() : Engine::Vector3::Zero();
}

Engine::Vector3 GuestWaitingSeatState::QueueDirection() const {
    const Engine::Transform* anchor = _queue != nullptr ? _queue->SpawnSceneData().Anchor : nullptr;
    if (anchor == nullptr) return Engine::Vector3::Zero();
    const Engine::Vector3 forward = anchor->Forward();
    // A forward vector too short to normalize gives no direction, and all places then fall on the
    // anchor itself.
    return forward.Magnitude() < 0.00001f ? Engine::Vector3::Zero() : forward.Normalized();
}

void GuestWaitingSeatState::OnEnter() {
    _queue = &_context.QueueProvider.EnterRandomQueue();
    // Subscribing after entering keeps the guest's own arrival out of _place, which has to count
    // later arrivals only.
    _queueToken = _queue->EnterSignal.Add(this, &GuestWaitingSeatState::OnQueueEnter);
    _place = 0;
    if (_discontentData != nullptr) _context.ChefHealthDamageController.ResetFirstDelay(*_discontentData, _chefDamageTimer);
    // Starts two units behind the anchor, and place 0 is the anchor itself, so the guest walks in
    // from the back. The position must be set before the sync below, which copies it to the view.
    _model->Position = QueueAnchorPosition() - QueueDirection() * SpawnDistance;
    _model->IsMoving = true;
    _context.ViewController.SyncGuestPositionAndRotation(_model->Info());
    _context.ViewController.SetRandomAnimation(GameConstants::GuestWaitingSeatAnimationsCount, _model->Info());
}

void GuestWaitingSeatState::OnQueueEnter() {
    // The newcomer takes the place at the anchor, so each guest already waiting moves one spacing
    // forward and has to walk again even if it had arrived.
    _place += 1;
    if (_model != nullptr) _model->IsMoving = true;
}

void GuestWaitingSeatState::OnUpdate() {
    if (_model == nullptr) return;
    if (_model->IsMoving) Walk();
    // Not tied to having arrived: the head of the queue may claim a seat while still walking.
    TryClaimSeat();
    if (_discontentData != nullptr) _context.ChefHealthDamageController.Update(*_discontentData, _chefDamageTimer);
}

void GuestWaitingSeatState::Walk() {
    // With spacing 1, a guest that has seen two later arrivals stands 2 units ahead of the anchor.
    const Engine::Vector3 target = QueueAnchorPosition() + QueueDirection() * (QueueSpacing * static_cast<float>(_place));
    const Engine::Vector3 position =
        SmoothDamp(_model->Position, target, _currentVelocity, WalkSmoothTime, Engine::Time::DeltaTime());
    const Engine::Vector3 remaining = target - position;
    // Too close to the target to tell a direction: keep the rotation.
    if (remaining.Magnitude() > 1e-5f) _model->Rotation = Engine::Quaternion::LookRotation(remaining);
    _model->Position = position;
    _context.ViewController.SyncGuestPositionAndRotation(_model->Info());
    // The limit is squared, so walking ends within 0.1 units of the target, and the guest rests
    // there without being snapped onto it.
    if (remaining.SqrMagnitude() < ArrivalSqrDistance) _model->IsMoving = false;
}

void GuestWaitingSeatState::TryClaimSeat() {
    // The queue holding only this guest and those behind it makes this guest the head. If three
    // guests enter, their places are 2, 1 and 0, and with a count of 3 only the first matches;
    // once it leaves and the count is 2, the second does.
    if (_queue == nullptr || _model->Seat != nullptr || _queue->Count() != _place + 1) return;
    Data::StageGuestSeatModel* seat = nullptr;
    if (_context.RoomController.TryClaimSeat(_model->Position, seat)) _model->Seat = seat;
}

void GuestWaitingSeatState::LeaveQueue() {
    // Makes a repeated call harmless, so the queue is left once per entry.
    if (_queue == nullptr) return;
    // Unsubscribed while the queue pointer is still held, because the signal would otherwise keep
    // calling a state that has left.
    _queue->EnterSignal.Remove(_queueToken);
    _queueToken = 0;
    _queue->Exit();
    _queue = nullptr;
}

void GuestWaitingSeatState::OnExit() {
    LeaveQueue();
    if (_model != nullptr) _model->IsMoving = false;
}

void GuestWaitingSeatState::OnAbort() { LeaveQueue(); }

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
