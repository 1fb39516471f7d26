/*
 * Runs the guests from arrival to removal. Each guest has a model in the list, a view and a state
 * machine that points at the model; SpawnGuest creates the three together and RemoveDepartedGuests
 * takes them away together. The machines drive the guests through collaborators shared by the
 * states factory, and a guest leaves once its model is flagged ready for destruction. Models must
 * outlive their machines, which are found by the model's address.
 */
#include "gameplay/guests/StageGuestController.h"

#include <algorithm>

#include "balance/BalanceModel.h"
#include "core/services/SL.h"
#include "engine/time/Time.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/scene/StageSceneData.h"
#include "gameplay/stage/IWaveInfo.h"
#include "gameplay/stage/StageSystemModel.h"

namespace Game::Waves {

using Data::StageGuestModel;
using Data::StageGuestStateType;

namespace {

// Room for a full restaurant without growing during play.
constexpr std::size_t ExpectedGuests = 64;

}  // namespace

// The creation order matters: the view controller comes first because the room and reward
// controllers keep to it, and the states factory comes last because it takes all of them. Members
// are destroyed in reverse declaration order, so the machines go before everything they use.
StageGuestController::StageGuestController(Systems::Stage::StageSystemModel& stageSystemModel,
                                           const Game::Stage::ChefHealthDamageController& chefHealthDamageController,
                                           const Systems::Stage::IWaveInfo& waveInfo)
    : _stageSystemModel(stageSystemModel), _waveInfo(waveInfo), _balanceModel(Services::SL::Resolve<BalanceModel>()) {
    _viewController = std::make_unique<StageGuestViewController>();
    _roomController = std::make_unique<Systems::StageGuestsRoomController>(*_viewController);
    _rewardController =
        std::make_unique<Systems::Stage::Guests::StageGuestRewardController>(_stageSystemModel, *_viewController);
    _guestFactory = std::make_unique<Systems::Stage::Guests::StageGuestFactory>();
    _queueProvider = std::make_unique<Systems::Stage::Guests::StageGuestQueueProvider>(
        Services::SL::Resolve<StageSceneData>().Guests.Spawns);
    _statesFactory = std::make_unique<Systems::Stage::Guests::StateMachine::GuestStatesFactory>(
        *_roomController, *_viewController, *_queueProvider, *_rewardController, chefHealthDamageController);
    _listModel.Guests.reserve(ExpectedGuests);
    _machines.reserve(ExpectedGuests);
    ResetSpawnTimer();
}

// Defined here because the header only forward-declares StageGuestViewController, and unique_ptr
// needs the full type to delete it.
StageGuestController::~StageGuestController() = default;

// Spawning comes before the machines, so a new guest is updated in its first frame. Removal comes
// after them, so a guest flagged by its machine is gone before the views update.
void StageGuestController::Update() {
    _roomController->Update();
    TrySpawnGuest();
    // By index: a machine's update never adds or removes machines.
    for (std::size_t i = 0; i < _machines.size(); ++i) _machines[i]->Update();
    RemoveDepartedGuests();
    _viewController->Update();
}

// The timer keeps running while spawning is blocked, so the next guest enters on the first frame
// that allows it, at most one per frame. With 5 foes left and 4 guests present one more may come;
// with 5 present none may.
void StageGuestController::TrySpawnGuest() {
    _listModel.TimeLeftForNextGuest -= Engine::Time::DeltaTime();
    if (_listModel.TimeLeftForNextGuest > 0.0f) return;
    const int present = static_cast<int>(_listModel.Guests.size());
    if (_waveInfo.FoesLeft() - present <= 0 || !_queueProvider->GetCanEnterAnyQueue()) return;
    SpawnGuest();
    ResetSpawnTimer();
}

void StageGuestController::SpawnGuest() {
    const int stageIndex = _stageSystemModel.CurrentStageIndex();
    _listModel.Guests.push_back(_guestFactory->CreateGuest(stageIndex));
    StageGuestModel& guest = *_listModel.Guests.back();
    _viewController->CreateGuestView(guest.Info());
    auto machine = std::make_unique<Common::StateMachine::StateMachineBase>(*_statesFactory);
    // The guest is attached before the first state change, so the waiting state starts with its
    // data.
    machine->SetStateData(&guest);
    machine->ChangeState(static_cast<int>(StageGuestStateType::WaitingSeat));
    _machines.push_back(std::move(machine));
}

void StageGuestController::ResetSpawnTimer() {
    const Systems::Stage::StageGameData* data = _stageSystemModel.GetCurrentStageData();
    // Without stage data the timer keeps its expired value, and the next frame may spawn again.
    if (data != nullptr) _listModel.TimeLeftForNextGuest = data->SpawnDelay;
}

void StageGuestController::RemoveDepartedGuests() {
    auto& guests = _listModel.Guests;
    for (std::size_t i = 0; i < guests.size();) {
        StageGuestModel& guest = *guests[i];
        if (!guest.IsReadyForDestroy) {
            ++i;
            continue;
        }
        // The view and the machine go first, since both are looked up through the guest that the
        // erase destroys. The index stays put because the next guest slides into this slot.
        _viewController->DestroyGuestView(guest.Info());
        RemoveMachineOf(guest);
        guests.erase(guests.begin() + static_cast<std::ptrdiff_t>(i));
        if (_stageSystemModel.StageProfile != nullptr) _stageSystemModel.StageProfile->DefeatedGuestsCount += 1;
        // Raised last, so listeners see the guest gone and the count already raised.
        FoeKilledEvent.Invoke();
    }
}

void StageGuestController::RemoveMachineOf(const StageGuestModel& guest) {
    auto it = std::find_if(_machines.begin(), _machines.end(),
                           [&guest](const auto& machine) { return machine->StateData() == &guest; });
    if (it != _machines.end()) _machines.erase(it);
}

const Common::StateMachine::StateMachineBase* StageGuestController::FindMachine(const StageGuestModel& guest) const {
    for (const auto& machine : _machines) {
        if (machine->StateData() == &guest) return machine.get();
    }
    return nullptr;
}

// States are aborted while guests, views and seats still exist. Machines are then dropped before
// the models they point at.
void StageGuestController::DestroyAllGuestsAndDishes() {
    for (const auto& machine : _machines) machine->AbortCurrentState();
    _machines.clear();
    _viewController->DestroyAllViews();
    _listModel.Guests.clear();
    _roomController->ReleaseAllSeats();
    _roomController->DestroyAllDishes();
}

}  // namespace Game::Waves
