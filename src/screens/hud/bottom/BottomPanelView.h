#pragma once

#include "screens/hud/HudView.h"
#include "screens/hud/bottom/WindowOpenButton.h"
#include "ui/bindings/ListView.h"

namespace Game::Ui::Hud {

struct BottomPanelViewModel {};

// The panel of window buttons at the bottom of the HUD.
class BottomPanelView : public HudView<BottomPanelViewModel> {
public:
    ListView<WindowOpenButton> Buttons;
};

}  // namespace Game::Ui::Hud
