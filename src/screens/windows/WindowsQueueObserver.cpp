/*
 * Switches on the windows manager's queue at construction and again on StartObserving, which
 * repeats the same setting.
 */
#include "screens/windows/WindowsQueueObserver.h"

#include "ui/windows/WindowsManager.h"

namespace Game::Ui {

WindowsQueueObserver::WindowsQueueObserver() : _windowsManager(Velto::Windows::WindowsManager::Instance()) {
    _windowsManager->SetQueueAllowed(true);
}

void WindowsQueueObserver::StartObserving() { _windowsManager->SetQueueAllowed(true); }

}  // namespace Game::Ui
