#pragma once

#include <memory>

namespace Game {

class FactorSystem;
class ResourcesSystem;
class LevelSystem;
class StatsSystem;
class RewardSystem;
class PurchaseSystem;
class UpgradesSystem;

// The economy's systems, as the gameplay set-up made them. The profile
// managers are also held by the profile controller.
struct EconomySystems {
    std::shared_ptr<Game::FactorSystem> FactorSystem;
    std::shared_ptr<Game::ResourcesSystem> ResourcesSystem;
    std::shared_ptr<Game::LevelSystem> LevelSystem;
    std::shared_ptr<Game::StatsSystem> StatsSystem;
    std::shared_ptr<Game::RewardSystem> RewardSystem;
    std::shared_ptr<Game::PurchaseSystem> PurchaseSystem;
    std::shared_ptr<Game::UpgradesSystem> UpgradesSystem;
};

}  // namespace Game
