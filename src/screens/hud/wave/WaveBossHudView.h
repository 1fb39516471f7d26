#pragma once

#include <functional>

#include "ui/bindings/Obs.h"
#include "ui/bindings/View.h"

namespace Engine {
class SceneObject;
}

namespace Game::Ui {
class GameButton;
class ProgressBarWithText;
}  // namespace Game::Ui

namespace Game::Ui::Hud {

struct WaveBossHudViewModel {
    // Boss health in whole percent (spelled so).
    Obs<int> HealthPersent;
    // Seconds left, one decimal; compared with a precision of 0.01.
    Obs<float> TimeLeft;
    float HealthProgress = 0.0f;
    float TimeProgress = 0.0f;
    std::function<void()> CancelButtonClick;
};

// The boss fight: the boss's health and the time left, and the give-up button.
class WaveBossHudView : public View<WaveBossHudViewModel> {
public:
    ProgressBarWithText* _healthProgressBar = nullptr;
    ProgressBarWithText* _timeProgressBar = nullptr;
    Engine::SceneObject* _root = nullptr;
    GameButton* cancelButton = nullptr;

    void Initialize();

protected:
    void Update() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void OnCancelButton();

    bool _bound = false;
};

}  // namespace Game::Ui::Hud
