#pragma once

#include <memory>

#include "startup/CoreSystemsModel.h"
#include "startup/GameplaySystemsModel.h"

namespace Game {

// Makes the gameplay systems in their fixed order once the gameplay scene
// and its assets are loaded. A missing scene record or asset component stops
// the set-up with an exception naming it.
class GameplaySystemsSetupProcess {
public:
    GameplaySystemsSetupProcess(GameplaySystemsModel& model, CoreSystemsModel& coreModel)
        : _model(model), _coreModel(coreModel) {}

    void Setup();

    template <class T, class TServ>
    void RegisterService(TServ* service) {
        _coreModel.ServiceLocator.Register<T>(service);
    }

    template <class T>
    void CreateService(std::unique_ptr<T>& res) {
        res = std::make_unique<T>();
    }

    // The profile controller makes the system and hands it its saved section.
    template <class T>
    void CreateProfileManager(std::shared_ptr<T>& system) {
        system = _coreModel.ProfileController->CreateProfileManager<T>();
    }

private:
    void SetupCameraSystem();
    void SetupFloatingTextSystem();
    void SetupWindowsManager();
    void FindSceneData();
    void SetupGameplayVfx();
    void SetupNavigationSystem();
    void SetupGameplaySystems();
    void SetupWindowObservers();
    void SetupHud();

    GameplaySystemsModel& _model;
    CoreSystemsModel& _coreModel;
};

}  // namespace Game
