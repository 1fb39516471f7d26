/*
 * Carries stage state from the stage system into the stage panel, and button taps back to the
 * system. UpdateModel picks the boss or guests model by the current stage state and fills only
 * that one. UpdateView then lets the panel show the matching sub-view, so it should follow
 * UpdateModel.
 */
#include "screens/hud/wave/WaveHudController.h"

#include <memory>

#include "balance/models/StageLevel.h"
#include "core/math/GameMath.h"
#include "core/services/SL.h"
#include "gameplay/boss/IStageBossInfo.h"
#include "gameplay/stage/IStageSystem.h"
#include "gameplay/stage/StageGameData.h"
#include "screens/hud/wave/WaveBossHudView.h"
#include "screens/hud/wave/WaveGuestsHudView.h"
#include "ui/bindings/FloatEqualityComparer.h"

namespace Game::Ui::Hud {

WaveHudController::WaveHudController() : _stageSystem(Services::SL::Resolve<Systems::Stage::IStageSystem>()) {}

void WaveHudController::OnViewSet() {
    WaveHudView& view = *View();
    // Makes the first UpdateView set both roots even if the flag still holds its initial value.
    view.Model().IsBossActive.ForceChanged();
    // Both callbacks capture this, so the controller must outlive their use by the sub-views.
    view._guests->Model().BossButtonClick = [this] { _stageSystem.RequestBossFight(); };
    view._boss->Model().CancelButtonClick = [this] { _stageSystem.CancelBossFight(); };
    view._boss->Model().TimeLeft.SetEqualityComparer(std::make_shared<FloatEqualityComparer>(0.01f));
    view.Initialize();
}

void WaveHudController::UpdateModel() {
    const bool bossActive = _stageSystem.StageState() == StageState::BossFight;
    View()->Model().IsBossActive.SetValue(bossActive);
    if (bossActive) {
        UpdateBoss();
    } else {
        UpdateGuests();
    }
}

void WaveHudController::UpdateBoss() {
    WaveBossHudViewModel& model = View()->_boss->Model();
    const Systems::Stage::Boss::IStageBossInfo& boss = _stageSystem.BossInfo();
    const float health = boss.Health() / static_cast<float>(boss.MaxHealth());
    // Rounding up keeps a nearly beaten boss above zero: 1 health of 400 is 0.25%, shown as 1%.
    model.HealthPersent.SetValue(GameMath::CeilToInt(health * 100.0f));
    model.TimeLeft.SetValue(GameMath::RoundToDecimals(boss.Time(), 1));
    model.HealthProgress = health;
    model.TimeProgress = boss.Time() / boss.MaxTime();
}

void WaveHudController::UpdateGuests() {
    WaveGuestsHudViewModel& model = View()->_guests->Model();
    // With no stage data, the model keeps its last progress.
    if (const Systems::Stage::StageGameData* data = _stageSystem.StageData()) {
        // The casts avoid integer division: index 2 of 8 waves gives 0.25, not 0.
        model.WaveProgress = static_cast<float>(_stageSystem.WaveIndex()) / static_cast<float>(data->WavesAmount);
    }
    if (const Models::StageLevel* level = _stageSystem.StageLevel()) {
        model.StageType = level->Type;
        model.StageLevel = level->Level;
        model.StageSubLevel.SetValue(level->Number);
    }
    model.CanStartBoss.SetValue(_stageSystem.CanStartBoss());
}

void WaveHudController::UpdateView() { View()->UpdateView(); }

}  // namespace Game::Ui::Hud
