/*
 * Bundles references to the controllers that guest states work through and gives that bundle to
 * each batch of states it makes. Nothing here owns the controllers, so they have to outlive both
 * the factory and its states.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/statemachine/IStatesFactory.h"

namespace Game::Stage {
class ChefHealthDamageController;
}
namespace Game::Systems {
class StageGuestsRoomController;
}
namespace Game::Waves {
class StageGuestViewController;
}
namespace Game::Systems::Stage::Guests {
class StageGuestQueueProvider;
class StageGuestRewardController;
}  // namespace Game::Systems::Stage::Guests

namespace Game::Systems::Stage::Guests::StateMachine {

// What every guest state may call.
struct GuestStateContext {
    Systems::StageGuestsRoomController& RoomController;
    Waves::StageGuestViewController& ViewController;
    StageGuestQueueProvider& QueueProvider;
    StageGuestRewardController& RewardController;
    // Const, so states pass in their own timer for it to work on. The Game::Stage prefix is needed
    // because a bare Stage in this namespace finds Game::Systems::Stage first.
    const Game::Stage::ChefHealthDamageController& ChefHealthDamageController;
};

// New instances of the six guest states on every call: each guest's
// machine keeps its own.
class GuestStatesFactory final : public Common::StateMachine::IStatesFactory {
public:
    GuestStatesFactory(Systems::StageGuestsRoomController& roomController, Waves::StageGuestViewController& viewController,
                       StageGuestQueueProvider& queueProvider, StageGuestRewardController& rewardController,
                       const Game::Stage::ChefHealthDamageController& chefHealthDamageController)
        : _context{roomController, viewController, queueProvider, rewardController, chefHealthDamageController} {}

    std::vector<std::unique_ptr<Common::StateMachine::IState>> GetAvailableStates() override;

private:
    // States may keep a reference to this member, so the factory has to stay alive and in place
    // while they exist.
    GuestStateContext _context;
};

}  // namespace Game::Systems::Stage::Guests::StateMachine
