#pragma once

#include "screens/hud/HudController.h"
#include "screens/hud/wave/WaveHudView.h"

namespace Game::Systems::Stage {
class IStageSystem;
}

namespace Game::Ui::Hud {

// Writes the stage's progress, or the boss fight's health and time, into
// the stage panel, and gives its buttons the boss request and cancel.
class WaveHudController final : public HudController<WaveHudView> {
public:
    // Resolves the stage system.
    WaveHudController();

    void UpdateModel();
    void UpdateView();

protected:
    void OnViewSet() override;

private:
    void UpdateBoss();
    void UpdateGuests();

    Systems::Stage::IStageSystem& _stageSystem;
};

}  // namespace Game::Ui::Hud
