#pragma once

#include "core/models/WindowType.h"
#include "core/signals/WindowSignals.h"

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Ui {

// Opens one kind of window when a WindowSignals.Open names its window type.
class WindowOpenObserverBase {
public:
    // Resolves the signal bus from the service locator.
    explicit WindowOpenObserverBase(Models::WindowType windowType);
    virtual ~WindowOpenObserverBase();
    WindowOpenObserverBase(const WindowOpenObserverBase&) = delete;
    WindowOpenObserverBase& operator=(const WindowOpenObserverBase&) = delete;

    // Starts listening to the window-open signal.
    virtual void Start();
    virtual void OnWindowButtonClicked(const Signals::WindowSignals::Open& signal);
    virtual void OpenWindow() = 0;
    virtual void OpenTestWindow() { OpenWindow(); }

    Models::WindowType WindowType() const { return _windowType; }

protected:
    Signals::ISignalBus& SignalBus() const { return _signalBus; }

private:
    Models::WindowType _windowType;
    Signals::ISignalBus& _signalBus;
    bool _started = false;
};

}  // namespace Game::Ui
