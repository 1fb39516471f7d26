#pragma once

#include <functional>

#include "core/models/WindowType.h"
#include "engine/scene/Handle.h"
#include "ui/bindings/Obs.h"
#include "ui/bindings/View.h"

namespace Engine {
class CanvasGroup;
}

namespace Game::Ui {
class GameButton;
}

namespace Game::Ui::Hud {

struct WindowOpenButtonModel {
    std::function<void(Models::WindowType)> ClickSignal;
    Obs<bool> IsAvailable;
};

// A bottom-panel button that asks for its window; a button that is not
// available is shaded and cannot be clicked.
class WindowOpenButton : public View<WindowOpenButtonModel> {
public:
    Models::WindowType _windowType = Models::WindowType::Unknown;
    // The game button, so the game's click rules apply here too.
    GameButton* _button = nullptr;
    // The "locked" shade.
    Engine::CanvasGroup* _canvasGroup = nullptr;

    Models::WindowType WindowType() const { return _windowType; }
    // Applies a change of IsAvailable to the widgets.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void OnClick();
};

}  // namespace Game::Ui::Hud
