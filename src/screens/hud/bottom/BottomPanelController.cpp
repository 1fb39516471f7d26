/*
 * Connects the bottom panel's window buttons to the signal bus. OnViewSet gives each button a
 * callback and its starting availability; a click then reaches OpenWindow, which fires the
 * window-open signal. Refresh lets the buttons pick up availability changes.
 */
#include "screens/hud/bottom/BottomPanelController.h"

#include <stdexcept>

#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/WindowSignals.h"

namespace Game::Ui::Hud {

BottomPanelController::BottomPanelController() : _signalBus(Services::SL::Resolve<Signals::ISignalBus>()) {}

void BottomPanelController::OnViewSet() {
    WindowOpenButton* upgradeButton = nullptr;
    for (WindowOpenButton* button : View()->Buttons.GetItems()) {
        button->Model().ClickSignal = [this](Models::WindowType type) { OpenWindow(type); };
        button->Model().IsAvailable.SetValue(false);
        button->Model().IsAvailable.ForceChanged();
        if (upgradeButton == nullptr && button->WindowType() == Models::WindowType::Upgrade) upgradeButton = button;
    }
    if (upgradeButton == nullptr) throw std::logic_error("The HUD's bottom panel has no Upgrade window button");
    // Unlocking waits until the loop is over, because the loop writes false to every button, this
    // one included.
    upgradeButton->Model().IsAvailable.SetValue(true);
}

void BottomPanelController::Refresh() {
    for (WindowOpenButton* button : View()->Buttons.GetItems()) button->Refresh();
}

void BottomPanelController::OpenWindow(Models::WindowType windowType) {
    _signalBus.Fire(Signals::WindowSignals::Open(windowType));
}

}  // namespace Game::Ui::Hud
