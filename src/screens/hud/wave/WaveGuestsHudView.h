#pragma once

#include <functional>
#include <string>

#include "core/models/StageType.h"
#include "ui/bindings/Obs.h"
#include "ui/bindings/View.h"

namespace Engine {
class Label;
class SceneObject;
}  // namespace Engine

namespace Game::Ui {
class GameButton;
class ProgressBar;
}  // namespace Game::Ui

namespace Game::Ui::Hud {

struct WaveGuestsHudViewModel {
    std::function<void()> BossButtonClick;
    // Current wave index ÷ number of waves.
    float WaveProgress = 0.0f;
    Models::StageType StageType = Models::StageType::None;
    int StageLevel = 0;
    Obs<int> StageSubLevel;
    Obs<bool> CanStartBoss;
};

// The stage outside boss fights: "<type> <level> - <number>", the wave
// progress, and the boss button once the boss may be called.
class WaveGuestsHudView : public View<WaveGuestsHudViewModel> {
public:
    GameButton* _bossButton = nullptr;
    Engine::Label* _waveNumberText = nullptr;
    ProgressBar* _waveProgressBar = nullptr;
    Engine::SceneObject* _waveContainer = nullptr;
    Engine::SceneObject* _bossContainer = nullptr;
    Engine::SceneObject* _root = nullptr;

    void Initialize();

protected:
    void Update() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void ShowContainers(bool canStartBoss);
    void OnBossButton();

    // The label's format, rebuilt only when the type or level changes.
    std::string _format;
    Models::StageType _formatType = Models::StageType::None;
    int _formatLevel = -1;
    bool _bound = false;
};

}  // namespace Game::Ui::Hud
