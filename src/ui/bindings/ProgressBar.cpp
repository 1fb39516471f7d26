/*
 * Sets the image's fill amount from a ready fraction or from a value and its maximum: 30 of 120
 * gives 0.25.
 */
#include "ui/bindings/ProgressBar.h"

namespace Game::Ui {

void ProgressBar::SetProgress(float value) {
    if (Engine::Image* image = _image.Get()) {
        image->SetFillAmount(value);
    }
}

void ProgressBar::SetProgress(float currentValue, float maxValue) {
    SetProgress(currentValue / maxValue);
}

void ProgressBar::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_image", _image);
}

}  // namespace Game::Ui
