#pragma once

#include <typeindex>

#include "tools/delegates/CallbackList.h"
#include "ui/windows/WindowState.h"

namespace Velto::Windows {

// Opens, stacks and closes the game's windows. The state notification is
// process-wide so listeners (the profile's save trigger) can subscribe before
// any manager exists.
class WindowsManager {
public:
    // Receives the window's class and its new state.
    static Tools::CallbackList<void(std::type_index, WindowState)> WindowStateChangedEvent;
};

}  // namespace Velto::Windows
