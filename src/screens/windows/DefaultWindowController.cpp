/*
 * Opens and closes a window by scaling its transform and, where there is a canvas group, fading
 * it. While either animation runs, the group takes no input and the shared blocker is held;
 * completion releases the blocker and then reports to the caller. Awake finds the group and
 * blocker and connects the close buttons, so it must run before the animations.
 */
#include "screens/windows/DefaultWindowController.h"

#include "core/input/IInteractiveBlocker.h"
#include "core/services/SL.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/buttons/GameButton.h"

namespace Game::Ui {

void DefaultWindowController::Awake() {
    WindowController::Awake();
    _canvasGroup = Engine::Handle<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    // None for a window shown without the game's core systems.
    _blocker = Services::SL::TryResolve<Interactive::IInteractiveBlocker>();
    for (const auto& button : closeButtons) {
        if (GameButton* closeButton = button.Get()) closeButton->ClickEvent.Add(this, &DefaultWindowController::OnCloseClicked);
    }
}

void DefaultWindowController::OnDestroy() {
    WindowController::OnDestroy();
    for (const auto& button : closeButtons) {
        if (GameButton* closeButton = button.Get()) closeButton->ClearClickEvent();
    }
    // Otherwise only a finished animation lifts the block, so a window destroyed halfway through
    // would leave input blocked.
    BlockInput(false);
}

void DefaultWindowController::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("windowTransform", windowTransform);
}

void DefaultWindowController::SetTakesInput(bool takesInput) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->interactable = takesInput;
}

void DefaultWindowController::BlockInput(bool blocked) {
    if (_blocker == nullptr) return;
    if (blocked) {
        // The window itself identifies the block, so Unblock must be given the same pointer.
        _blocker->Block(this);
    } else {
        _blocker->Unblock(this);
    }
}

void DefaultWindowController::AnimateOpen(Callback completeCallback) {
    SetTakesInput(false);
    BlockInput(true);
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // An earlier fade may still be running and would write the same alpha.
        Engine::TweenManager::KillTweensOf(*group);
        group->SetAlpha(0.0f);
        // Half the scaling time: with a showDuration of 0.4, the window is opaque after 0.2.
        Engine::Tween::Fade(*group, 1.0f, showDuration * 0.5f);
    }
    Engine::TweenManager::KillTweensOf(*windowTransform);
    windowTransform->SetLocalScale(Engine::Vector3(0.0f, 0.0f, 0.0f));
    Engine::Tween::Scale(*windowTransform, Engine::Vector3(1.0f, 1.0f, 1.0f), showDuration)
        .SetEase(Engine::Ease::OutBack)
        .SetLink(*this)
        .OnComplete([this, complete = std::move(completeCallback)] {
            SetTakesInput(true);
            BlockInput(false);
            complete();
        });
}

void DefaultWindowController::AnimateClose(Callback completeCallback) {
    // Stays off after closing; the next AnimateOpen turns it on again when it completes.
    SetTakesInput(false);
    BlockInput(true);
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        Engine::TweenManager::KillTweensOf(*group);
        Engine::Tween::Fade(*group, 0.0f, hideDuration);
    }
    Engine::TweenManager::KillTweensOf(*windowTransform);
    // Starts from the current scale, so a window closed while still opening shrinks from the size
    // it had reached.
    Engine::Tween::Scale(*windowTransform, Engine::Vector3(0.0f, 0.0f, 0.0f), hideDuration)
        .SetEase(Engine::Ease::InQuad)
        .SetLink(*this)
        .OnComplete([this, complete = std::move(completeCallback)] {
            // Lifted before the callback, so whatever that starts finds this window's block
            // already gone.
            BlockInput(false);
            complete();
        });
}

}  // namespace Game::Ui
