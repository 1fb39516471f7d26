#pragma once

#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"
#include "tools/delegates/CallbackList.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Game::Interactive {
class IInteractiveBlocker;
}

namespace Game::Ui {

// Every clickable control of the game: turns the engine button's click into
// ClickEvent, except while more than one finger touches the screen or while
// input is blocked, and reports every write of its interactable state.
class GameButton : public Velto::Tools::RequiredFieldsComponent {
public:
    Engine::Transform* contentTransform = nullptr;

    Velto::Tools::CallbackList<void()> ClickEvent;
    // Receives the new state on every write, changed or not.
    Velto::Tools::CallbackList<void(bool)> InteractivityChangeEvent;

    virtual bool IsInteractable() const;
    virtual void SetInteractable(bool value);
    virtual void ClearClickEvent() { ClickEvent.Clear(); }
    // The engine button clicks as if tapped, so every rule and listener applies.
    void ThrowClickEvent();
    // The engine button on the same scene object.
    Engine::Button* Button() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void OnButtonClicked();

    mutable Engine::Handle<Engine::Button> _button;
    Interactive::IInteractiveBlocker* _blocker = nullptr;
};

}  // namespace Game::Ui
