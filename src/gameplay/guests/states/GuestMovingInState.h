#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "gameplay/guests/states/GuestStateBase.h"
#include "gameplay/guests/states/GuestStatesFactory.h"

namespace Game::Systems::Navigation {
class INavigationAgentInfo;
class INavigationSystem;
}  // namespace Game::Systems::Navigation

namespace Game::Systems::Stage::Guests::StateMachine::States {

// Walks the seat's waypoints with a navigation agent.
class GuestMovingInState final : public GuestStateBase {
public:
    explicit GuestMovingInState(const GuestStateContext& context);

    Data::StageGuestStateType StateType() const override { return Data::StageGuestStateType::MovingIn; }
    Data::StageGuestStateType NextStateType() const override { return Data::StageGuestStateType::SittingDown; }
    // A guest whose agent could not be made slides to its seat from where it stands.
    bool CanExitState() const override;

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnAbort() override;

private:
    void DestroyAgent();

    const GuestStateContext& _context;
    Navigation::INavigationSystem& _navigationSystem;
    Navigation::INavigationAgentInfo* _navAgent = nullptr;
    std::vector<Engine::Vector3> _waypoints;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine::States
