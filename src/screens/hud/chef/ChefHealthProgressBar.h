#pragma once

#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace Game::Ui::Hud {

struct ChefHudViewModel;

// The chef's health: a slider that eases toward the health fraction, the
// bar and its shadow in the step's colours, and the step's face.
class ChefHealthProgressBar : public Velto::Tools::RequiredFieldsComponent {
public:
    static constexpr float SmoothTime = 0.1f;

    Engine::Image* _barImage = nullptr;
    Engine::Image* _shadowImage = nullptr;
    Engine::Image* _smileImage = nullptr;
    Engine::Slider* _slider = nullptr;

    void Show(const ChefHudViewModel& model, float deltaTime);

    // The critically damped spring (smoothing time, no speed limit) from
    // `current` toward `target`; never overshoots, `velocity` carries over.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    float _smoothVelocity = 0.0f;
};

}  // namespace Game::Ui::Hud
