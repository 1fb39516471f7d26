/*
 * Answers a guest view's questions by reading through to the guest info and the camera system on
 * every call, so nothing is cached here, while two observables wrap getters of this same object.
 */
#include "gameplay/guests/views/StageGuestViewModel.h"

#include "core/services/SL.h"
#include "gameplay/camera/ICameraSystem.h"
#include "gameplay/guests/IStageGuestInfo.h"
#include "gameplay/guests/IStageGuestSeatModel.h"
#include "gameplay/scene/SeatSceneData.h"

namespace Game::Waves {

// The observables are declared before _guestInfo and so are built first: their getters must not
// run until construction ends. Both arguments are kept as pointers and must outlive this object.
StageGuestViewModel::StageGuestViewModel(const Data::IStageGuestInfo& guestInfo, const Engine::SceneObject& modelProto)
    : IsHealthVisibleObs([this] { return GetIsHealthVisible(); }, false),
      StateTypeObs([this] { return GetStateType(); }, Data::StageGuestStateType::WaitingSeat),
      _guestInfo(&guestInfo),
      _cameraSystem(&Services::SL::Resolve<Systems::Cameras::ICameraSystem>()),
      _modelProto(&modelProto) {}

// Drives GetIsHealthVisible: 199 of 200 gives 0.995 and stays hidden, 197 gives 0.985 and shows.
float StageGuestViewModel::HealthProgress() const {
    return _guestInfo->Health() / static_cast<float>(_guestInfo->MaxHealth());
}

Engine::Camera* StageGuestViewModel::Camera() const { return _cameraSystem->MainCamera(); }

Engine::Vector3 StageGuestViewModel::Position() const { return _guestInfo->Position(); }

Engine::Quaternion StageGuestViewModel::Rotation() const { return _guestInfo->Rotation(); }

bool StageGuestViewModel::IsMoving() const { return _guestInfo->IsMoving(); }

bool StageGuestViewModel::IsRightSeat() const {
    const Data::IStageGuestSeatModel* seat = _guestInfo->Seat();
    return seat != nullptr && seat->SceneData().IsRight;
}

Data::StageGuestStateType StageGuestViewModel::GetStateType() const { return _guestInfo->GuestStateType(); }

}  // namespace Game::Waves
