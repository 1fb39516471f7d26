#pragma once

namespace Game::Ui {

// Registers the screens' component types (buttons, windows, HUD views,
// localized labels) with the template builder.
void RegisterScreenComponents();

}  // namespace Game::Ui
