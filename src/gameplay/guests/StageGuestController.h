#pragma once

#include <memory>
#include <vector>

#include "core/statemachine/StateMachineBase.h"
#include "gameplay/guests/StageGuestFactory.h"
#include "gameplay/guests/StageGuestListModel.h"
#include "gameplay/guests/StageGuestQueueProvider.h"
#include "gameplay/guests/StageGuestRewardController.h"
#include "gameplay/guests/StageGuestsRoomController.h"
#include "gameplay/guests/states/GuestStatesFactory.h"
#include "tools/delegates/CallbackList.h"

namespace Game {
class BalanceModel;
}
namespace Game::Stage {
class ChefHealthDamageController;
}
namespace Game::Systems::Stage {
class IWaveInfo;
class StageSystemModel;
}  // namespace Game::Systems::Stage

namespace Game::Waves {

class StageGuestViewController;

// The guests of the stage: spawning, queues, seats, dishes on tables, one
// state machine per guest, and the removal of guests that have left.
class StageGuestController {
public:
    StageGuestController(Systems::Stage::StageSystemModel& stageSystemModel,
                         const Game::Stage::ChefHealthDamageController& chefHealthDamageController,
                         const Systems::Stage::IWaveInfo& waveInfo);
    ~StageGuestController();
    StageGuestController(const StageGuestController&) = delete;
    StageGuestController& operator=(const StageGuestController&) = delete;

    // One frame of the flow, in the guests state.
    void Update();
    // Clears the restaurant at once, counting no foe.
    void DestroyAllGuestsAndDishes();

    // Once for every guest removed after it has left.
    Velto::Tools::CallbackList<void()> FoeKilledEvent;

    const Data::StageGuestListModel& ListModel() const { return _listModel; }
    const Systems::StageGuestsRoomController& RoomController() const { return *_roomController; }
    const Systems::Stage::Guests::StageGuestQueueProvider& QueueProvider() const { return *_queueProvider; }
    const Systems::Stage::Guests::StageGuestRewardController& RewardController() const { return *_rewardController; }
    const Common::StateMachine::StateMachineBase* FindMachine(const Data::StageGuestModel& guest) const;

private:
    void TrySpawnGuest();
    void SpawnGuest();
    void ResetSpawnTimer();
    void RemoveDepartedGuests();
    void RemoveMachineOf(const Data::StageGuestModel& guest);

    Systems::Stage::StageSystemModel& _stageSystemModel;
    const Systems::Stage::IWaveInfo& _waveInfo;
    BalanceModel& _balanceModel;
    Data::StageGuestListModel _listModel;
    std::unique_ptr<StageGuestViewController> _viewController;
    std::unique_ptr<Systems::StageGuestsRoomController> _roomController;
    std::unique_ptr<Systems::Stage::Guests::StageGuestRewardController> _rewardController;
    std::unique_ptr<Systems::Stage::Guests::StageGuestFactory> _guestFactory;
    std::unique_ptr<Systems::Stage::Guests::StageGuestQueueProvider> _queueProvider;
    std::unique_ptr<Systems::Stage::Guests::StateMachine::GuestStatesFactory> _statesFactory;
    std::vector<std::unique_ptr<Common::StateMachine::StateMachineBase>> _machines;
};

}  // namespace Game::Waves
