/*
 * Links the singleton observer to its hidden helper: the helper holds a raw pointer to the
 * observer, and the observer a handle to the helper.
 */
#include "tools/events/AppEventsObserver.h"

#include "engine/scene/SceneObject.h"
#include "tools/events/AppEventsHelper.h"

namespace Velto::Tools::Events {

AppEventsObserver::AppEventsObserver() {
    EnsureHelper();
}

AppEventsObserver::~AppEventsObserver() {
    if (AppEventsHelper* helper = _helper.Get()) {
        helper->Detach();
    }
}

AppEventsObserver& AppEventsObserver::Instance() {
    AppEventsObserver& observer = Singleton<AppEventsObserver>::Instance();
    // Runs on each access, so a lost helper is replaced when the instance is next asked for.
    observer.EnsureHelper();
    return observer;
}

void AppEventsObserver::EnsureHelper() {
    if (_helper) {
        return;
    }
    auto& object = Engine::SceneObject::Create("AppEventsObserver");
    object.MarkPersistent();
    _helper = Engine::Handle<AppEventsHelper>(&object.AddComponent<AppEventsHelper>(this));
}

}  // namespace Velto::Tools::Events
