/*
 * Passes clicks to the model's ClickSignal together with this button's window type, and shows its
 * availability. A new IsAvailable value reaches the widgets only through Refresh.
 */
#include "screens/hud/bottom/WindowOpenButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/buttons/GameButton.h"

namespace Game::Ui::Hud {

void WindowOpenButton::Awake() {
    if (_button != nullptr) _button->ClickEvent.Add(this, &WindowOpenButton::OnClick);
}

void WindowOpenButton::OnDestroy() {
    if (_button != nullptr) _button->ClickEvent.Remove(this, &WindowOpenButton::OnClick);
}

void WindowOpenButton::OnClick() {
    // Calling an empty std::function throws, so a click with no ClickSignal set is ignored.
    if (Model().ClickSignal) Model().ClickSignal(_windowType);
}

void WindowOpenButton::Refresh() {
    bool available = false;
    if (!Model().IsAvailable.TryRead(available)) return;
    _button->SetInteractable(available);
    // The group is the shade, not the button: alpha 0 hides it when available, 0.5 shows it when
    // locked.
    _canvasGroup->SetAlpha(available ? 0.0f : 0.5f);
}

void WindowOpenButton::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("_button", _button);
    fields.Add("_canvasGroup", _canvasGroup);
}

}  // namespace Game::Ui::Hud
