#pragma once

#include "engine/scene/Handle.h"
#include "tools/delegates/CallbackList.h"
#include "tools/singletons/Singleton.h"

namespace Velto::Tools::Events {

class AppEventsHelper;

// Relays the engine's frame and application events to code that is not a
// scene component, through a hidden persistent helper component.
class AppEventsObserver : public Singleton<AppEventsObserver> {
public:
    // The observer, with its helper re-created if the helper's scene object
    // has been destroyed (a reset of all scenes), so events keep coming.
    static AppEventsObserver& Instance();

    CallbackList<void()> UpdateEvent;
    CallbackList<void()> PhysicsStepEvent;
    CallbackList<void()> ApplicationQuitEvent;
    CallbackList<void(bool)> ApplicationFocusEvent;  // hasFocus
    CallbackList<void(bool)> ApplicationPauseEvent;  // pauseStatus

    ~AppEventsObserver() override;

private:
    friend class Singleton<AppEventsObserver>;
    AppEventsObserver();

    void EnsureHelper();

    Engine::Handle<AppEventsHelper> _helper;
};

}  // namespace Velto::Tools::Events
