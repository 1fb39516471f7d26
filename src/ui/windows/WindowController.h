#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"
#include "tools/delegates/CallbackList.h"
#include "ui/windows/WindowState.h"

namespace Engine {
class Canvas;
}

namespace Velto::Windows {

// Owns a window's open/close state and its animations. The base animations
// complete at once, so with it Open reaches Opened and Close reaches Closed
// before they return.
class WindowController : public Tools::RequiredFieldsComponent {
public:
    using Callback = std::function<void()>;

    // Receives the new state, only when the state actually changes.
    Tools::CallbackList<void(WindowState)> StateChangedEvent;

    // The window's own canvas, on the same scene object.
    Engine::Canvas* Canvas() const { return _canvas.Get(); }
    WindowState State() const { return _state; }

    void Open();
    void ReOpen(Callback changeSetupCallback);
    void Close();
    void ChangeState(WindowState newState);
    void OnOpened() { ChangeState(WindowState::Opened); }
    void OnClosed() { ChangeState(WindowState::Closed); }

    // Stretches the window over its parent.
    virtual void Adjust();

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void AnimateOpen(Callback completeCallback) { completeCallback(); }
    virtual void AnimateReOpen(Callback completeCallback, Callback changeSetupCallback);
    virtual void AnimateClose(Callback completeCallback) { completeCallback(); }

private:
    Engine::Handle<Engine::Canvas> _canvas;
    WindowState _state = WindowState::Closed;
};

}  // namespace Velto::Windows
