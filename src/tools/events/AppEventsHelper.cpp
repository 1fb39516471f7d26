/*
 * Passes the engine's update, physics-step, quit, focus and pause callbacks on to the matching
 * callback list of the observer. Each handler first tests the observer pointer, because this
 * component can outlive the observer, which clears the pointer through Detach when it is
 * destroyed.
 */
#include "tools/events/AppEventsHelper.h"

#include "tools/events/AppEventsObserver.h"

namespace Velto::Tools::Events {

void AppEventsHelper::Update() {
    if (_appEventsObserver != nullptr) {
        _appEventsObserver->UpdateEvent.Invoke();
    }
}

void AppEventsHelper::FixedUpdate() {
    if (_appEventsObserver != nullptr) {
        _appEventsObserver->PhysicsStepEvent.Invoke();
    }
}

void AppEventsHelper::OnApplicationQuit() {
    if (_appEventsObserver != nullptr) {
        _appEventsObserver->ApplicationQuitEvent.Invoke();
    }
}

void AppEventsHelper::OnApplicationFocus(bool hasFocus) {
    if (_appEventsObserver != nullptr) {
        _appEventsObserver->ApplicationFocusEvent.Invoke(hasFocus);
    }
}

void AppEventsHelper::OnApplicationPause(bool pauseStatus) {
    if (_appEventsObserver != nullptr) {
        _appEventsObserver->ApplicationPauseEvent.Invoke(pauseStatus);
    }
}

}  // namespace Velto::Tools::Events
