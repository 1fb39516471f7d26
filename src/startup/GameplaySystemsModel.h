#pragma once

#include <memory>

#include "economy/factors/FactorSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/floatingtext/FloatingTextSystem.h"
#include "gameplay/navigation/EngineNavigationSystem.h"
#include "screens/hud/HudSystem.h"
#include "screens/windows/WindowOpenObservers.h"
#include "screens/windows/WindowsQueueObserver.h"
#include "ui/windows/WindowsManager.h"

namespace Game {

// The gameplay systems that GameMain drives or that nothing else owns.
// The kitchen, chef health and stage systems join them with their own
// features. The windows manager lives on its own persistent scene object;
// the model keeps a handle to it. The resources, level, stats, purchase and upgrades
// systems are held by the profile controller and reached through the
// service locator.
class GameplaySystemsModel {
public:
    std::unique_ptr<Ui::WindowOpenObservers> WindowOpenObservers;
    std::unique_ptr<Ui::WindowsQueueObserver> WindowsQueueObserver;
    Engine::Handle<Velto::Windows::WindowsManager> WindowsManager;
    std::unique_ptr<Systems::Cameras::CameraSystem> CameraSystem;
    std::unique_ptr<Systems::Navigation::EngineNavigationSystem> NavigationSystem;
    std::unique_ptr<Ui::Hud::HudSystem> HudSystem;
    std::unique_ptr<Game::FactorSystem> FactorSystem;
    std::unique_ptr<Game::RewardSystem> RewardSystem;
    std::unique_ptr<Systems::FloatingNumbers::FloatingTextSystem> FloatingTextSystem;
};

}  // namespace Game
