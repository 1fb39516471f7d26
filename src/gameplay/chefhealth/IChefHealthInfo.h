/*
 * Gives read-only access to the chef's current and maximum health, with no way to change either.
 */
#pragma once

namespace Game::Systems::Chef::Health {

class IChefHealthInfo {
public:
    virtual ~IChefHealthInfo() = default;
    virtual float MaxHealth() const = 0;
    virtual float Health() const = 0;
};

}  // namespace Game::Systems::Chef::Health
