/*
 * Declares the state a guest holds from entering a queue until a seat is stored in its model. Its
 * place, velocity and damage timer belong to one guest, so an instance cannot be shared between
 * guests.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "gameplay/guests/states/GuestStateBase.h"
#include "gameplay/guests/states/GuestStatesFactory.h"
#include "tools/delegates/CallbackList.h"
#include "tools/time/Timer.h"

namespace Models {
class GuestDiscontent;
}

namespace Game::Systems::Stage::Guests {
class StageGuestQueue;
}

namespace Game::Systems::Stage::Guests::StateMachine::States {

// In an entrance queue: walks up to its place, and as the queue's head
// claims the nearest free seat. Hurts the chef while it waits.
class GuestWaitingSeatState final : public GuestStateBase {
public:
    static constexpr float QueueSpacing = 1.0f;
    // How far behind the anchor the guest appears, measured against the queue's direction.
    static constexpr float SpawnDistance = 2.0f;
    // Compared with a squared distance: 0.01 means 0.1 units. Raising it makes guests stop further
    // short of their places.
    static constexpr float ArrivalSqrDistance = 0.01f;
    static constexpr float WalkSmoothTime = 1.0f;

    explicit GuestWaitingSeatState(const GuestStateContext& context);

    Data::StageGuestStateType StateType() const override { return Data::StageGuestStateType::WaitingSeat; }
    Data::StageGuestStateType NextStateType() const override { return Data::StageGuestStateType::MovingIn; }
    // Depends on the seat alone, so the guest may move on before reaching its place in the queue.
    bool CanExitState() const override { return _model != nullptr && _model->Seat != nullptr; }

    int Place() const { return _place; }
    const StageGuestQueue* Queue() const { return _queue; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnAbort() override;

private:
    void OnQueueEnter();
    void Walk();
    void TryClaimSeat();
    void LeaveQueue();
    Engine::Vector3 QueueAnchorPosition() const;
    Engine::Vector3 QueueDirection() const;

    const GuestStateContext& _context;
    const Models::GuestDiscontent* _discontentData;
    // Set between entering and leaving the queue, and null otherwise; the helpers and the seat
    // claim check it.
    StageGuestQueue* _queue = nullptr;
    // Identifies the subscription to the queue's signal, and must be removed before the queue
    // pointer is dropped.
    Velto::Tools::CallbackList<void()>::Token _queueToken = 0;
    // Counts the guests that joined after this one, so it grows toward the front and the newest
    // guest has 0.
    int _place = 0;
    // Carried between frames by the smoothing, so a new target bends the walk without a jerk.
    Engine::Vector3 _currentVelocity{};
    Common::Timer _chefDamageTimer;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
