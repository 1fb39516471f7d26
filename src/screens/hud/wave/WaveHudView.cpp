/*
 * Sets up both sub-views, then switches between them by their root objects, so one is active while
 * the other is not.
 */
#include "screens/hud/wave/WaveHudView.h"

#include "engine/scene/SceneObject.h"
#include "screens/hud/wave/WaveBossHudView.h"
#include "screens/hud/wave/WaveGuestsHudView.h"

namespace Game::Ui::Hud {

void WaveHudView::Initialize() {
    _guests->Initialize();
    _boss->Initialize();
}

void WaveHudView::UpdateView() {
    bool bossActive = false;
    // When TryRead yields nothing, both roots keep the state they already have.
    if (!Model().IsBossActive.TryRead(bossActive)) return;
    _guests->_root->SetActive(!bossActive);
    _boss->_root->SetActive(bossActive);
}

void WaveHudView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_guests", _guests);
    fields.Add("_boss", _boss);
}

}  // namespace Game::Ui::Hud
