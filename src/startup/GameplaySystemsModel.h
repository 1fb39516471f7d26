#pragma once

#include <memory>

#include "economy/factors/FactorSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/chef/ChefSystem.h"
#include "gameplay/chefhealth/ChefHealthSystem.h"
#include "gameplay/cooking/CookingSystem.h"
#include "gameplay/floatingtext/FloatingTextSystem.h"
#include "gameplay/navigation/EngineNavigationSystem.h"
#include "gameplay/stage/StageSystem.h"
#include "screens/hud/HudSystem.h"
#include "screens/windows/WindowOpenObservers.h"
#include "screens/windows/WindowsQueueObserver.h"
#include "ui/windows/WindowsManager.h"

namespace Game {

// The gameplay systems that GameMain drives or that nothing else owns.
// The windows manager lives on its own persistent scene object; the model
// keeps a handle to it. The resources, level, stats, purchase and upgrades
// systems are held by the profile controller and reached through the
// service locator.
class GameplaySystemsModel {
public:
    std::unique_ptr<Ui::WindowOpenObservers> WindowOpenObservers;
    std::unique_ptr<Ui::WindowsQueueObserver> WindowsQueueObserver;
    Engine::Handle<Velto::Windows::WindowsManager> WindowsManager;
    std::unique_ptr<Systems::Cameras::CameraSystem> CameraSystem;
    std::unique_ptr<Systems::Navigation::EngineNavigationSystem> NavigationSystem;
    std::unique_ptr<Cooking::CookingSystem> CookingSystem;
    std::unique_ptr<Systems::Chef::ChefSystem> ChefSystem;
    // Also held by the profile controller, which saves its section.
    std::shared_ptr<Systems::Stage::StageSystem> StageSystem;
    std::unique_ptr<Ui::Hud::HudSystem> HudSystem;
    std::unique_ptr<Game::FactorSystem> FactorSystem;
    std::unique_ptr<Game::RewardSystem> RewardSystem;
    std::unique_ptr<Systems::FloatingNumbers::FloatingTextSystem> FloatingTextSystem;
    std::unique_ptr<Systems::Chef::Health::ChefHealthSystem> ChefHealthSystem;
};

}  // namespace Game
