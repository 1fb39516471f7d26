/*
 * Starts the window's page controller when the window is set up.
 */
#include "screens/cheats/CheatsWindow.h"

#include "screens/cheats/CheatPagesController.h"

namespace Game::Ui::Cheats {

void CheatsWindow::Setup(const Velto::Windows::WindowSetup::Empty&) { pagesController->Init(); }

}  // namespace Game::Ui::Cheats
