/*
 * Runs a scene change as a handshake between a routine, signal listeners and the engine. GotoScene
 * starts the routine, which blocks input, fires ChangeNeedToBeStarted with OnChangeStarted as the
 * delegate, and waits for that call before loading. The engine's scene-loaded callback then leads
 * to OnChangeFinished, which clears the state and unblocks input. _isLoading spans the whole
 * change, _changingStarted marks the permission, and _currentChangeOperation is set only once the
 * load is requested.
 */
#include "core/scenes/ScenesChanger.h"

#include <string>

#include <fmt/format.h>

#include "core/input/IInteractiveBlocker.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/SceneSignals.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tools/delegates/Delegate.h"
#include "tools/log/Log.h"

namespace Game::Scenes {
namespace {

std::string SceneName(Models::SceneType sceneType) {
    return std::string(Models::ToString(sceneType));
}

}  // namespace

using Services::SL;

ScenesChanger::ScenesChanger()
    : _signalBus(SL::Resolve<Signals::ISignalBus>()),
      _interactiveBlocker(SL::Resolve<Interactive::IInteractiveBlocker>()) {
    _sceneLoadedToken = Engine::SceneManager::AddSceneLoaded(
        [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

ScenesChanger::~ScenesChanger() {
    // Both the callback and the routine use this object, so they must end before it does.
    Engine::SceneManager::RemoveSceneLoaded(_sceneLoadedToken);
    Engine::RoutineScheduler::Stop(_changeSceneRoutine);
}

void ScenesChanger::GotoScene(Models::SceneType sceneType, bool isForced) {
    if (_isLoading && sceneType == _loadingSceneType) return;
    if (!_isLoading) {
        StartChanging(sceneType);
        return;
    }
    if (!isForced) return;
    // TryChangeLoadingScene only drops the old routine and operation and returns false, so a
    // forced request goes on into StartChanging.
    if (!TryChangeLoadingScene(sceneType)) StartChanging(sceneType);
}

bool ScenesChanger::IsSceneActive(Models::SceneType sceneType) const {
    if (_isLoading) return false;
    return Engine::SceneManager::ActiveScene().Name() == SceneName(sceneType);
}

bool ScenesChanger::IsSceneLoading(Models::SceneType sceneType) const {
    return _isLoading && _loadingSceneType == sceneType;
}

void ScenesChanger::StartChanging(Models::SceneType sceneType) {
    Velto::Tools::Log::Log::Info(this, fmt::format("Go to {0}", Models::ToString(sceneType)));
    // These fields must be set before the routine starts: the load reads the scene type, and
    // OnChangeStarted ignores calls while _isLoading is false.
    _loadingSceneType = sceneType;
    _isLoading = true;
    _changingStarted = false;
    _changeSceneRoutine = Engine::RoutineScheduler::Start(ChangeSceneRoutine());
}

// The engine cannot unload or cancel a scene that is still loading, and it
// loads scenes one after the other: holding the abandoned load back would
// hold back every later one. So the abandoned load runs its course, is not
// reported, and the new single-mode load replaces it right after.
bool ScenesChanger::TryChangeLoadingScene(Models::SceneType /*sceneType*/) {
    Engine::RoutineScheduler::Stop(_changeSceneRoutine);
    _changeSceneRoutine = {};
    _currentChangeOperation.reset();
    return false;
}

Engine::Routine ScenesChanger::ChangeSceneRoutine() {
    PrepareToStart();
    // Until the delegate is called, the load is not requested and the change stays in progress.
    co_await Engine::WaitUntil{[this] { return _changingStarted; }};
    _currentChangeOperation =
        Engine::SceneManager::LoadSceneAsync(SceneName(_loadingSceneType), Engine::LoadSceneMode::Single);
}

void ScenesChanger::PrepareToStart() {
    _interactiveBlocker.Block(this);
    _signalBus.Fire(Signals::SceneSignals::ChangeNeedToBeStarted(
        Velto::Tools::Delegate<void()>(this, &ScenesChanger::OnChangeStarted)));
}

void ScenesChanger::OnChangeStarted() {
    // Repeated calls do nothing, so several listeners may hold the action and ChangeStarted still
    // fires once per change.
    if (!_isLoading || _changingStarted) return;
    _changingStarted = true;
    _signalBus.Fire(Signals::SceneSignals::ChangeStarted(_loadingSceneType));
}

void ScenesChanger::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode /*mode*/) {
    // Loads started by others are not this change's end.
    if (!_isLoading || !_currentChangeOperation || scene.Name() != SceneName(_loadingSceneType)) return;
    OnChangeFinished();
}

void ScenesChanger::OnChangeFinished() {
    _currentChangeOperation.reset();
    // Copied before the reset to Preloader, since ChangeFinished must name the scene that loaded.
    // That signal fires last, so a listener calling GotoScene finds no change in progress.
    const Models::SceneType loaded = _loadingSceneType;
    _loadingSceneType = Models::SceneType::Preloader;
    _changingStarted = false;
    _isLoading = false;
    _interactiveBlocker.Unblock(this);
    _signalBus.Fire(Signals::SceneSignals::ChangeFinished(loaded));
}

}  // namespace Game::Scenes
