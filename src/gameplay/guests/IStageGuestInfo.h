#pragma once

#include "core/models/GuestType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/guests/StageGuestStateType.h"

namespace Game::Data {

class IStageGuestSeatModel;

// What views and rewards may read of a guest.
class IStageGuestInfo {
public:
    virtual ~IStageGuestInfo() = default;
    virtual Models::GuestType GuestType() const = 0;
    virtual StageGuestStateType GuestStateType() const = 0;
    // Hunger left.
    virtual float Health() const = 0;
    // Hunger at arrival.
    virtual int MaxHealth() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual bool IsMoving() const = 0;
    // nullptr while the guest has no seat.
    virtual const IStageGuestSeatModel* Seat() const = 0;
};

}  // namespace Game::Data
