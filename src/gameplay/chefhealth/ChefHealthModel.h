#pragma once

#include "gameplay/chefhealth/IChefHealthInfo.h"

namespace Game::Systems::Chef::Health {

// The chef's health; kept within 0 and MaxHealth by the health system. The
// read-only view is a member (Info) because the fields carry the same names
// as the interface's members.
class ChefHealthModel {
public:
    ChefHealthModel() : _info(*this) {}
    ChefHealthModel(const ChefHealthModel&) = delete;
    ChefHealthModel& operator=(const ChefHealthModel&) = delete;

    const IChefHealthInfo& Info() const { return _info; }

    float MaxHealth = 0.0f;
    float Health = 0.0f;

private:
    class InfoView final : public IChefHealthInfo {
    public:
        explicit InfoView(const ChefHealthModel& model) : _model(model) {}
        float MaxHealth() const override { return _model.MaxHealth; }
        float Health() const override { return _model.Health; }

    private:
        const ChefHealthModel& _model;
    };

    InfoView _info;
};

}  // namespace Game::Systems::Chef::Health
