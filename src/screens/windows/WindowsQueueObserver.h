#pragma once

namespace Velto::Windows {
class WindowsManager;
}

namespace Game::Ui {

// Lets the windows manager open queued windows once gameplay is set up.
class WindowsQueueObserver {
public:
    // Takes the manager instance and allows its queue.
    WindowsQueueObserver();

    void StartObserving();
    bool CanShowWindow() const { return true; }

private:
    Velto::Windows::WindowsManager* _windowsManager;
};

}  // namespace Game::Ui
