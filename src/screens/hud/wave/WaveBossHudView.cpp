/*
 * Shows the boss fight from its view model: updates push health and time into the two bars, and a
 * tap on the button runs the model's cancel callback.
 */
#include "screens/hud/wave/WaveBossHudView.h"

#include "screens/buttons/GameButton.h"
#include "ui/bindings/ProgressBarWithText.h"

namespace Game::Ui::Hud {

void WaveBossHudView::Initialize() {
    // Keeps a repeated call from adding the handler twice, which would cancel twice per tap.
    if (_bound) return;
    cancelButton->ClickEvent.Add(this, &WaveBossHudView::OnCancelButton);
    _bound = true;
}

void WaveBossHudView::OnCancelButton() {
    // Calling an empty std::function throws, so a tap does nothing until a callback is set.
    if (Model().CancelButtonClick) Model().CancelButtonClick();
}

void WaveBossHudView::Update() {
    WaveBossHudViewModel& model = Model();
    _healthProgressBar->SetProgress(model.HealthProgress);
    _timeProgressBar->SetProgress(model.TimeProgress);
    _healthProgressBar->SetText(model.HealthPersent, "{0}%");
    _timeProgressBar->SetText(model.TimeLeft, "{0}s");
}

void WaveBossHudView::OnDestroy() {
    if (_bound && cancelButton != nullptr) cancelButton->ClickEvent.Remove(this, &WaveBossHudView::OnCancelButton);
}

void WaveBossHudView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_healthProgressBar", _healthProgressBar);
    fields.Add("_timeProgressBar", _timeProgressBar);
    fields.Add("_root", _root);
    fields.Add("cancelButton", cancelButton);
}

}  // namespace Game::Ui::Hud
