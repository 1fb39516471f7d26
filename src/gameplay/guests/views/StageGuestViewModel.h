#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/guests/StageGuestStateType.h"
#include "ui/bindings/AutoObs.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine
namespace Game::Data {
class IStageGuestInfo;
}
namespace Game::Systems::Cameras {
class ICameraSystem;
}

namespace Game::Waves {

// What a guest view reads of its guest, and the figure it wears.
class StageGuestViewModel {
public:
    // Resolves ICameraSystem.
    StageGuestViewModel(const Data::IStageGuestInfo& guestInfo, const Engine::SceneObject& modelProto);
    StageGuestViewModel(const StageGuestViewModel&) = delete;
    StageGuestViewModel& operator=(const StageGuestViewModel&) = delete;

    const Data::IStageGuestInfo& GuestInfo() const { return *_guestInfo; }
    // The guest figure template.
    const Engine::SceneObject& ModelProto() const { return *_modelProto; }

    // Hunger left over hunger at arrival.
    float HealthProgress() const;
    // The gameplay camera, or nullptr.
    Engine::Camera* Camera() const;
    Engine::Vector3 Position() const;
    Engine::Quaternion Rotation() const;
    bool IsMoving() const;
    // The seat's side; false while the guest has no seat.
    bool IsRightSeat() const;

    Ui::AutoObs<bool> IsHealthVisibleObs;
    Ui::AutoObs<Data::StageGuestStateType> StateTypeObs;

private:
    // From the frame the guest has eaten 1 % of its hunger.
    bool GetIsHealthVisible() const { return HealthProgress() <= 0.99f; }
    Data::StageGuestStateType GetStateType() const;

    const Data::IStageGuestInfo* _guestInfo;
    const Systems::Cameras::ICameraSystem* _cameraSystem;
    const Engine::SceneObject* _modelProto;
};

}  // namespace Game::Waves
