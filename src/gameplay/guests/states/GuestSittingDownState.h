/*
 * Keeps the slide's two end poses and its clock, and reports the state finished once that clock
 * reaches SitDownDuration. OnEnter resets all of them, so the same object can serve again.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/guests/states/GuestStateBase.h"
#include "gameplay/guests/states/GuestStatesFactory.h"

namespace Game::Systems::Stage::Guests::StateMachine::States {

// Slides onto the seat: position and rotation move linearly to the seat
// anchor's in SitDownDuration seconds.
class GuestSittingDownState final : public GuestStateBase {
public:
    // In seconds; OnUpdate divides by it, so it must stay above zero.
    static constexpr float SitDownDuration = 0.31f;

    explicit GuestSittingDownState(const GuestStateContext& context) : _context(context) {}

    Data::StageGuestStateType StateType() const override { return Data::StageGuestStateType::SittingDown; }
    Data::StageGuestStateType NextStateType() const override { return Data::StageGuestStateType::WaitingDish; }
    // The flag matters because _elapsed keeps its old value after an exit or abort, which alone
    // would read as finished until the next OnEnter.
    bool CanExitState() const override { return _isSliding && _elapsed >= SitDownDuration; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    // Unlike OnExit, this ends the slide without a last view sync.
    void OnAbort() override { _isSliding = false; }

private:
    const GuestStateContext& _context;
    // Captured on entry, since the model's own pose changes during the slide.
    Engine::Vector3 _fromPosition{};
    Engine::Vector3 _toPosition{};
    Engine::Quaternion _fromRotation{};
    Engine::Quaternion _toRotation{};
    float _elapsed = 0.0f;
    bool _isSliding = false;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
