#pragma once

#include "screens/hud/HudView.h"
#include "ui/bindings/Obs.h"

namespace Game::Ui::Hud {

class WaveBossHudView;
class WaveGuestsHudView;

struct WaveHudViewMainModel {
    Obs<bool> IsBossActive;
};

// The stage panel: the guests sub-view outside boss fights, the boss
// sub-view during them.
class WaveHudView : public HudView<WaveHudViewMainModel> {
public:
    WaveGuestsHudView* _guests = nullptr;
    WaveBossHudView* _boss = nullptr;

    void Initialize();
    void UpdateView();

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Ui::Hud
