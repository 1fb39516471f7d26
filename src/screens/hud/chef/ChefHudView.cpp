/*
 * Hands the view's model and the frame time to the health bar, which updates the actual widgets.
 */
#include "screens/hud/chef/ChefHudView.h"

#include "screens/hud/chef/ChefHealthProgressBar.h"

namespace Game::Ui::Hud {

void ChefHudView::UpdateView(float deltaTime) { _healthProgressBar->Show(Model(), deltaTime); }

void ChefHudView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_healthProgressBar", _healthProgressBar);
}

}  // namespace Game::Ui::Hud
