/*
 * Listens on the signal bus and opens one window when an open signal carries this observer's
 * window type. Construction takes the bus; nothing is heard until Start.
 */
#include "screens/windows/WindowOpenObserverBase.h"

#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"

namespace Game::Ui {

using OpenSignal = Signals::WindowSignals::Open;

WindowOpenObserverBase::WindowOpenObserverBase(Models::WindowType windowType)
    : _windowType(windowType), _signalBus(Services::SL::Resolve<Signals::ISignalBus>()) {}

WindowOpenObserverBase::~WindowOpenObserverBase() {
    // Must name the same object and method that Start subscribed, and is skipped if Start never
    // ran.
    if (_started) _signalBus.Unsubscribe<OpenSignal>({this, &WindowOpenObserverBase::OnWindowButtonClicked});
}

void WindowOpenObserverBase::Start() {
    if (_started) return;
    // The guard above keeps a repeated Start from subscribing twice, which could open the window
    // twice for one signal.
    _signalBus.Subscribe<OpenSignal>({this, &WindowOpenObserverBase::OnWindowButtonClicked});
    _started = true;
}

void WindowOpenObserverBase::OnWindowButtonClicked(const OpenSignal& signal) {
    if (signal.WindowType == _windowType) OpenWindow();
}

}  // namespace Game::Ui
