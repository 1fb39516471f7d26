#pragma once

namespace Game::Ui::Hud {

// Registers the HUD's view and widget types with the template builder.
void RegisterHudComponents();

}  // namespace Game::Ui::Hud
