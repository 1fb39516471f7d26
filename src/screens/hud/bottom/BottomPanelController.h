#pragma once

#include "core/models/WindowType.h"
#include "screens/hud/HudController.h"
#include "screens/hud/bottom/BottomPanelView.h"

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Ui::Hud {

// Wires the window buttons to the window-open signal. Only the first
// upgrades button is available; every other window button stays locked.
class BottomPanelController final : public HudController<BottomPanelView> {
public:
    // Resolves the signal bus.
    BottomPanelController();

    // Applies availability changes to every button.
    void Refresh();

protected:
    void OnViewSet() override;

private:
    void OpenWindow(Models::WindowType windowType);

    Signals::ISignalBus& _signalBus;
};

}  // namespace Game::Ui::Hud
