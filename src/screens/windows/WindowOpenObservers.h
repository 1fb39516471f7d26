#pragma once

#include <memory>
#include <vector>

#include "screens/windows/WindowOpenObserverBase.h"

namespace Game::Ui {

// Every window-open observer of the game, made and started at construction:
// the cheats window's, then the upgrades window's.
class WindowOpenObservers {
public:
    WindowOpenObservers();

    std::vector<std::unique_ptr<WindowOpenObserverBase>> Observers;

    // The observer of that window type, or nullptr.
    WindowOpenObserverBase* Find(Models::WindowType windowType) const;
};

}  // namespace Game::Ui
