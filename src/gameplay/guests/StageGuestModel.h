#pragma once

#include <memory>

#include "core/models/GuestType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/dish/DishModel.h"
#include "gameplay/guests/IStageGuestInfo.h"
#include "gameplay/guests/StageGuestSeatModel.h"
#include "gameplay/guests/StageGuestStateType.h"

namespace Game::Data {

// One guest. Plain data shared by the guest list, its state machine and its
// view. The read-only view is a member (Info) because the fields carry the
// same names as the interface's members; a guest is identified by it.
class StageGuestModel {
public:
    StageGuestModel() : _info(*this) {}
    explicit StageGuestModel(int health) : MaxHealth(health), Health(static_cast<float>(health)), _info(*this) {}
    StageGuestModel(const StageGuestModel&) = delete;
    StageGuestModel& operator=(const StageGuestModel&) = delete;

    const IStageGuestInfo& Info() const { return _info; }

    Models::GuestType GuestType = Models::GuestType::StudenBoy;
    int MaxHealth = 0;
    // The dish taken from the table and being eaten.
    std::unique_ptr<Dish::DishModel> Dish;
    StageGuestSeatModel* Seat = nullptr;
    float Health = 0.0f;
    float EatingCooldown = 0.0f;
    StageGuestStateType StateType = StageGuestStateType::WaitingSeat;
    bool IsReadyForDestroy = false;
    Engine::Vector3 Position{};
    Engine::Quaternion Rotation{};
    bool IsMoving = false;

private:
    class InfoView final : public IStageGuestInfo {
    public:
        explicit InfoView(const StageGuestModel& guest) : _guest(guest) {}
        Models::GuestType GuestType() const override { return _guest.GuestType; }
        StageGuestStateType GuestStateType() const override { return _guest.StateType; }
        float Health() const override { return _guest.Health; }
        int MaxHealth() const override { return _guest.MaxHealth; }
        Engine::Vector3 Position() const override { return _guest.Position; }
        Engine::Quaternion Rotation() const override { return _guest.Rotation; }
        bool IsMoving() const override { return _guest.IsMoving; }
        const IStageGuestSeatModel* Seat() const override {
            return _guest.Seat != nullptr ? &_guest.Seat->Info() : nullptr;
        }

    private:
        const StageGuestModel& _guest;
    };

    InfoView _info;
};

}  // namespace Game::Data
