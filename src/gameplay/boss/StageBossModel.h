#pragma once

#include <memory>

#include "core/models/BossType.h"
#include "gameplay/boss/IStageBossInfo.h"
#include "gameplay/boss/StageBossResult.h"
#include "gameplay/boss/StageBossState.h"
#include "gameplay/dish/DishModel.h"
#include "tools/time/Timer.h"

namespace Game::Systems::Stage::Boss {

// The boss of the running or last fight. Plain data; the boss controller
// changes it. The read-only view is a member (Info) because the fields carry
// the same names as the interface's members.
class StageBossModel {
public:
    StageBossModel() : _info(*this) {}
    StageBossModel(const StageBossModel&) = delete;
    StageBossModel& operator=(const StageBossModel&) = delete;

    const IStageBossInfo& Info() const { return _info; }

    Models::BossType Type = Models::BossType::Sumo;
    StageBossState State = StageBossState::None;
    StageBossResult Result = StageBossResult::Victory;
    // The dish being eaten.
    std::unique_ptr<Game::Dish::DishModel> Dish;
    float Health = 0.0f;
    int MaxHealth = 0;
    float Time = 0.0f;
    float MaxTime = 0.0f;
    float Cooldown = 0.0f;
    Common::Timer ChefDamageTimer;

private:
    class InfoView final : public IStageBossInfo {
    public:
        explicit InfoView(const StageBossModel& boss) : _boss(boss) {}
        Models::BossType BossType() const override { return _boss.Type; }
        float Health() const override { return _boss.Health; }
        int MaxHealth() const override { return _boss.MaxHealth; }
        float Time() const override { return _boss.Time; }
        float MaxTime() const override { return _boss.MaxTime; }

    private:
        const StageBossModel& _boss;
    };

    InfoView _info;
};

}  // namespace Game::Systems::Stage::Boss
