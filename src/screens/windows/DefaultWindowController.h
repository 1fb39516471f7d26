#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/windows/WindowController.h"

namespace Engine {
class CanvasGroup;
class Transform;
}  // namespace Engine

namespace Game::Interactive {
class IInteractiveBlocker;
}

namespace Game::Ui {

class GameButton;

// The game's window animations: fade in and pop the panel out with an
// overshoot, fade out and shrink it away. While it opens or closes the
// window takes no input and the game's input is blocked.
class DefaultWindowController : public Velto::Windows::WindowController {
public:
    float showDuration = 0.5f;
    float hideDuration = 0.3f;
    // The panel that is scaled.
    Engine::Transform* windowTransform = nullptr;
    std::vector<Engine::Handle<GameButton>> closeButtons;

    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
    void AnimateOpen(Callback completeCallback) override;
    void AnimateClose(Callback completeCallback) override;

private:
    void OnCloseClicked() { Close(); }
    void SetTakesInput(bool takesInput);
    void BlockInput(bool blocked);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Interactive::IInteractiveBlocker* _blocker = nullptr;
};

}  // namespace Game::Ui
