#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "screens/hud/HudView.h"

namespace Engine {
struct Sprite;
}

namespace Game::Ui::Hud {

class ChefHealthProgressBar;

struct ChefHudViewModel {
    // Health ÷ max health.
    float HealthProgress = 0.0f;
    Engine::Color HealthBarColor = Engine::Color::White();
    Engine::Color HealthBarShadowColor = Engine::Color::White();
    std::shared_ptr<const Engine::Sprite> SmileSprite;
};

// The chef's health bar with its colour step and face.
class ChefHudView : public HudView<ChefHudViewModel> {
public:
    ChefHealthProgressBar* _healthProgressBar = nullptr;

    void UpdateView(float deltaTime);

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Ui::Hud
