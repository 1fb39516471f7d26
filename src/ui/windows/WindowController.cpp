/*
 * Moves a window through its states: each request enters a transitional state, then hands an
 * animation the callback that sets the final one. Listeners of StateChangedEvent hear both steps.
 */
#include "ui/windows/WindowController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Velto::Windows {

void WindowController::Open() {
    ChangeState(WindowState::Opening);
    AnimateOpen([this] { OnOpened(); });
}

void WindowController::ReOpen(Callback changeSetupCallback) {
    ChangeState(WindowState::ReOpening);
    AnimateReOpen([this] { OnOpened(); }, std::move(changeSetupCallback));
}

void WindowController::Close() {
    ChangeState(WindowState::Closing);
    AnimateClose([this] { OnClosed(); });
}

void WindowController::ChangeState(WindowState newState) {
    if (newState == _state) return;
    // Stored before the event fires, so a listener that asks State() already sees the new value.
    _state = newState;
    StateChangedEvent.Invoke(newState);
}

void WindowController::Adjust() {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (rect != nullptr) {
        rect->Stretch();
        rect->pivot = Engine::Vector2(0.5f, 0.5f);
    }
    GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
}

void WindowController::AnimateReOpen(Callback completeCallback, Callback changeSetupCallback) {
    // The new content goes in before completion, so listeners see Opened with the window already
    // refilled.
    if (changeSetupCallback) changeSetupCallback();
    completeCallback();
}

void WindowController::Awake() { _canvas = Engine::Handle<Engine::Canvas>(GetComponent<Engine::Canvas>()); }

void WindowController::OnDestroy() { _canvas.Reset(); }

}  // namespace Velto::Windows
