/*
 * Shows the chef's health from the model. Each Show call starts from the slider's own value, so
 * the slider and _smoothVelocity together hold the animation's state between frames.
 */
#include "screens/hud/chef/ChefHealthProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "screens/hud/chef/ChefHudView.h"

namespace Game::Ui::Hud {

// smoothTime must not be zero, as it is a divisor; e approximates exp(-x). Starting at rest from 0
// toward 1 with smoothTime 0.1 and deltaTime 0.05, omega is 20, x is 1 and e about 0.368, so the
// value moves to about 0.26 and velocity becomes about 7.4.
float ChefHealthProgressBar::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                        float deltaTime) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float delta = current - target;
    const float k = (velocity + omega * delta) * deltaTime;
    velocity = (velocity - omega * k) * e;
    float next = target + (delta + k) * e;
    // Past the target, as seen from where it started: stop on it.
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

void ChefHealthProgressBar::Show(const ChefHudViewModel& model, float deltaTime) {
    _slider->SetValue(SmoothDamp(_slider->Value(), model.HealthProgress, _smoothVelocity, SmoothTime, deltaTime));
    _barImage->color = model.HealthBarColor;
    _shadowImage->color = model.HealthBarShadowColor;
    _smileImage->SetSprite(model.SmileSprite);
}

void ChefHealthProgressBar::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_barImage", _barImage);
    fields.Add("_shadowImage", _shadowImage);
    fields.Add("_smileImage", _smileImage);
    fields.Add("_slider", _slider);
}

}  // namespace Game::Ui::Hud
