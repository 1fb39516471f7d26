#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "screens/hud/HudView.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Ui::Hud {

// On the HUD template's root: every view of the HUD.
class HudViewList : public Velto::Tools::RequiredFieldsComponent {
public:
    std::vector<Engine::Handle<HudView<>>> Views;
};

}  // namespace Game::Ui::Hud
