#pragma once

#include <memory>

#include "economy/factors/FactorSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/floatingtext/FloatingTextSystem.h"
#include "gameplay/navigation/EngineNavigationSystem.h"

namespace Game {

// The gameplay systems that GameMain drives or that nothing else owns.
// The windows, HUD, kitchen, chef health and stage systems join them with
// their own features. The resources, level, stats, purchase and upgrades
// systems are held by the profile controller and reached through the
// service locator.
class GameplaySystemsModel {
public:
    std::unique_ptr<Systems::Cameras::CameraSystem> CameraSystem;
    std::unique_ptr<Systems::Navigation::EngineNavigationSystem> NavigationSystem;
    std::unique_ptr<Game::FactorSystem> FactorSystem;
    std::unique_ptr<Game::RewardSystem> RewardSystem;
    std::unique_ptr<Systems::FloatingNumbers::FloatingTextSystem> FloatingTextSystem;
};

}  // namespace Game
