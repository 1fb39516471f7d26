/*
 * Subscribes to a game button in Start and turns each click into an Open signal on the bus.
 */
#include "screens/buttons/WindowButton.h"

#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/WindowSignals.h"
#include "engine/scene/SceneObject.h"
#include "screens/buttons/GameButton.h"

namespace Game::Ui {

void WindowButton::Start() {
    _signalBus = &Services::SL::Resolve<Signals::ISignalBus>();
    if (button == nullptr) button = GetComponent<GameButton>();
    if (button != nullptr) {
        button->ClickEvent.Add(this, &WindowButton::OnClick);
        // Remembers the button really subscribed to, so OnDestroy unsubscribes from that one even
        // if `button` has changed since.
        _subscribed = Engine::Handle<GameButton>(button);
    }
}

void WindowButton::OnDestroy() {
    if (GameButton* subscribed = _subscribed.Get()) subscribed->ClickEvent.Remove(this, &WindowButton::OnClick);
}

void WindowButton::OnClick() { _signalBus->Fire(Signals::WindowSignals::Open(windowType)); }

}  // namespace Game::Ui
