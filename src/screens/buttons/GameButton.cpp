/*
 * Passes a click of the engine button through two checks, the touch count and the input blocker,
 * before invoking ClickEvent. ThrowClickEvent presses the engine button rather than invoking the
 * event, so repeated clicks meet the same checks as taps. The engine button is looked up on first
 * need and then cached.
 */
#include "screens/buttons/GameButton.h"

#include "core/input/IInteractiveBlocker.h"
#include "core/services/SL.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Game::Ui {

void GameButton::Awake() {
    // A button made before the core set-up (a widget tested alone) is never blocked.
    _blocker = Services::SL::TryResolve<Interactive::IInteractiveBlocker>();
    if (Engine::Button* button = Button()) button->OnClick().AddListener([this] { OnButtonClicked(); });
}

void GameButton::OnDestroy() {
    // Uses the cached handle, not Button(), so destruction starts no new component lookup.
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveAllListeners();
    ClickEvent.Clear();
}

void GameButton::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("contentTransform", contentTransform, Velto::Tools::NotRequiredField{});
}

Engine::Button* GameButton::Button() const {
    if (!_button) _button = Engine::Handle<Engine::Button>(GetComponent<Engine::Button>());
    return _button.Get();
}

bool GameButton::IsInteractable() const {
    const Engine::Button* button = Button();
    return button != nullptr && button->interactable;
}

void GameButton::SetInteractable(bool value) {
    if (Engine::Button* button = Button()) button->SetInteractable(value);
    // Listeners are told even when there is no engine button, although IsInteractable then keeps
    // returning false.
    InteractivityChangeEvent.Invoke(value);
}

void GameButton::ThrowClickEvent() {
    if (Engine::Button* button = Button()) button->Press();
}

void GameButton::OnButtonClicked() {
    if (Engine::Input::TouchCount() > 1) return;
    if (_blocker != nullptr && _blocker->IsBlocked()) return;
    ClickEvent.Invoke();
}

}  // namespace Game::Ui
