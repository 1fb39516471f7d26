/*
 * Connects window, pause and quit events to saving the profile. Init prepares the profile
 * controller, subscribes the handlers and then lets saves through; the handlers end in Save, which
 * does nothing unless both of its flags are set. Each subscription leaves a token, zero meaning
 * not subscribed, which the destructor uses to remove it.
 */
#include "profile/game/GameProfileController.h"

#include "engine/platform/Platform.h"
#include "profile/converters/JsonConverters.h"
#include "tools/events/AppEventsObserver.h"
#include "ui/windows/WindowsManager.h"

namespace Game {
namespace {

using Velto::Tools::Events::AppEventsObserver;

// Only the observer that is still alive may be unsubscribed from.
AppEventsObserver* LiveAppEvents() {
    using Observer = Velto::Tools::Singleton<AppEventsObserver>;
    // HasInstance is asked first so that teardown doesn't call Instance() once the observer is
    // gone.
    return Observer::HasInstance() ? &Observer::Instance() : nullptr;
}

}  // namespace

GameProfileController::GameProfileController() : GameProfileController(Velto::Profile::ProfileController::Instance()) {}

GameProfileController::GameProfileController(Velto::Profile::ProfileController& controller)
    : _controller(controller) {}

GameProfileController::~GameProfileController() {
    Velto::Windows::WindowsManager::WindowStateChangedEvent.Remove(_windowToken);
    if (AppEventsObserver* events = LiveAppEvents()) {
        events->ApplicationPauseEvent.Remove(_pauseToken);
        events->ApplicationQuitEvent.Remove(_quitToken);
    }
}

void GameProfileController::Init() {
    _controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
    // A second Init would otherwise overwrite the token, leaving the destructor no way to remove
    // the first subscription.
    if (_windowToken == 0) {
        _windowToken = Velto::Windows::WindowsManager::WindowStateChangedEvent.Add(
            this, &GameProfileController::OnWindowStateChanged);
    }
    auto& events = AppEventsObserver::Instance();
    if (_pauseToken == 0) {
        _pauseToken = events.ApplicationPauseEvent.Add(this, &GameProfileController::OnApplicationPause);
    }
    // Outside the editor no quit handler is added, so quitting itself triggers no save from here.
    if (Engine::Platform::IsEditor() && _quitToken == 0) {
        _quitToken = events.ApplicationQuitEvent.Add(this, &GameProfileController::OnApplicationQuit);
    }
    // Set last, so a throw in the steps above leaves the flag as it was.
    _saveAllowed = true;
}

void GameProfileController::Start() { _controller.StartProfileManagers(); }

void GameProfileController::Save() {
    if (_enabled && _saveAllowed) _controller.Save();
}

void GameProfileController::OnWindowStateChanged(std::type_index, Velto::Windows::WindowState state) {
    if (state == Velto::Windows::WindowState::Closed) Save();
}

void GameProfileController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameProfileController::OnApplicationQuit() { Save(); }

}  // namespace Game
