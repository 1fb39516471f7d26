#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>

#include "profile/controller/ProfileController.h"
#include "ui/windows/WindowState.h"

namespace Game {

// The game's side of the profile: the serializer's converters, and when to
// save. There is no save timer: a save happens when any window has closed and
// when the application is paused.
class GameProfileController {
public:
    GameProfileController();
    explicit GameProfileController(Velto::Profile::ProfileController& controller);
    ~GameProfileController();
    GameProfileController(const GameProfileController&) = delete;
    GameProfileController& operator=(const GameProfileController&) = delete;

    void Init();
    void Start();
    void DetermineSaveAllowed() { _saveAllowed = true; }
    void Save();

    template <class TManager>
    std::shared_ptr<TManager> CreateProfileManager() {
        return _controller.CreateProfileManager<TManager>();
    }

    bool Enabled() const { return _enabled; }
    bool SaveAllowed() const { return _saveAllowed; }

private:
    void OnWindowStateChanged(std::type_index windowType, Velto::Windows::WindowState state);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    Velto::Profile::ProfileController& _controller;
    bool _enabled = true;
    bool _saveAllowed = false;
    std::uint64_t _windowToken = 0;
    std::uint64_t _pauseToken = 0;
    std::uint64_t _quitToken = 0;
};

}  // namespace Game
