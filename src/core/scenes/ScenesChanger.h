#pragma once

#include <memory>

#include "core/models/SceneType.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {
class AsyncOperation;
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Interactive {
class IInteractiveBlocker;
}

namespace Game::Scenes {

// Scene-change protocol: blocks input, asks listeners for permission to
// start (SceneSignals::ChangeNeedToBeStarted), loads the target scene in
// single mode and reports start and finish as signals. Scenes are named
// after their SceneType.
class ScenesChanger {
public:
    // Resolves ISignalBus and IInteractiveBlocker from the service locator.
    ScenesChanger();
    virtual ~ScenesChanger();
    ScenesChanger(const ScenesChanger&) = delete;
    ScenesChanger& operator=(const ScenesChanger&) = delete;

    // A change to the scene already being loaded is ignored; during another
    // change only a forced request is taken.
    void GotoScene(Models::SceneType sceneType, bool isForced);
    // False for every scene while a change is in progress.
    bool IsSceneActive(Models::SceneType sceneType) const;
    bool IsSceneLoading(Models::SceneType sceneType) const;

    const std::shared_ptr<Engine::AsyncOperation>& CurrentChangeOperation() const { return _currentChangeOperation; }
    bool IsLoading() const { return _isLoading; }

protected:
    // Handed to listeners as the start action; the load begins after it.
    virtual void OnChangeStarted();
    virtual void OnChangeFinished();

private:
    void StartChanging(Models::SceneType sceneType);
    bool TryChangeLoadingScene(Models::SceneType sceneType);
    Engine::Routine ChangeSceneRoutine();
    void PrepareToStart();
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

    std::shared_ptr<Engine::AsyncOperation> _currentChangeOperation;
    bool _isLoading = false;
    Engine::RoutineHandle _changeSceneRoutine;
    Models::SceneType _loadingSceneType = Models::SceneType::Preloader;
    bool _changingStarted = false;
    Signals::ISignalBus& _signalBus;
    Interactive::IInteractiveBlocker& _interactiveBlocker;
    int _sceneLoadedToken = 0;
};

}  // namespace Game::Scenes
