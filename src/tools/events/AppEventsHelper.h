#pragma once

#include "engine/scene/Component.h"

namespace Velto::Tools::Events {

class AppEventsObserver;

// Hidden component that hands the engine's callbacks to its observer.
class AppEventsHelper : public Engine::Component {
public:
    explicit AppEventsHelper(AppEventsObserver* appEventsObserver) : _appEventsObserver(appEventsObserver) {}

    // The observer is going away; stop relaying.
    void Detach() { _appEventsObserver = nullptr; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    AppEventsObserver* _appEventsObserver;
};

}  // namespace Velto::Tools::Events
