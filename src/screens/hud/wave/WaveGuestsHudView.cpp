/*
 * Shows the stage label and wave progress, and swaps the wave container for the boss container
 * when the boss can be started. Updates read the view model; a tap on the boss button goes back
 * through the model's callback.
 */
#include "screens/hud/wave/WaveGuestsHudView.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "screens/buttons/GameButton.h"
#include "ui/bindings/ProgressBar.h"
#include "ui/bindings/RichTextExtensions.h"

namespace Game::Ui::Hud {

void WaveGuestsHudView::Initialize() {
    // Applied at once, so the containers match the model before the first Update.
    ShowContainers(Model().CanStartBoss.Value());
    if (!_bound) {
        _bossButton->ClickEvent.Add(this, &WaveGuestsHudView::OnBossButton);
        _bound = true;
    }
}

void WaveGuestsHudView::OnBossButton() {
    if (Model().BossButtonClick) Model().BossButtonClick();
}

void WaveGuestsHudView::ShowContainers(bool canStartBoss) {
    _waveContainer->SetActive(!canStartBoss);
    _bossContainer->SetActive(canStartBoss);
}

void WaveGuestsHudView::Update() {
    WaveGuestsHudViewModel& model = Model();
    // _formatLevel starts at -1, so the first update builds the format even for type None and
    // level 0.
    if (model.StageType != _formatType || model.StageLevel != _formatLevel) {
        _formatType = model.StageType;
        _formatLevel = model.StageLevel;
        // fmt turns the doubled braces into a literal {0}: level 3 gives "<type> 3 - {0}", and the
        // sublevel fills that slot below.
        _format = fmt::format("{0} {1} - {{0}}", Models::ToString(_formatType), _formatLevel);
    }
    RichTextExtensions::SetText(*_waveNumberText, model.StageSubLevel, _format);
    _waveProgressBar->SetProgress(model.WaveProgress);
    bool canStartBoss = false;
    if (model.CanStartBoss.TryRead(canStartBoss)) ShowContainers(canStartBoss);
}

void WaveGuestsHudView::OnDestroy() {
    if (_bound && _bossButton != nullptr) _bossButton->ClickEvent.Remove(this, &WaveGuestsHudView::OnBossButton);
}

void WaveGuestsHudView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_bossButton", _bossButton);
    fields.Add("_waveNumberText", _waveNumberText);
    fields.Add("_waveProgressBar", _waveProgressBar);
    fields.Add("_waveContainer", _waveContainer);
    fields.Add("_bossContainer", _bossContainer);
    fields.Add("_root", _root);
}

}  // namespace Game::Ui::Hud
