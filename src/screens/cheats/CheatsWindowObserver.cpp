/*
 * Ties the cheats window to the per-frame update event. The constructor subscribes OnUpdate and
 * keeps the token, OnUpdate turns the Q key going down into an OpenWindow call, and the destructor
 * gives the token back.
 */
#include "screens/cheats/CheatsWindowObserver.h"

#include "engine/input/Input.h"
#include "screens/cheats/CheatsWindow.h"
#include "tools/events/AppEventsObserver.h"
#include "ui/windows/WindowsManager.h"

namespace Game::Ui::Cheats {
namespace {

using Velto::Tools::Events::AppEventsObserver;

}  // namespace

CheatsWindowObserver::CheatsWindowObserver() : WindowOpenObserverBase(Models::WindowType::Cheats) {
    _updateToken = AppEventsObserver::Instance().UpdateEvent.Add(this, &CheatsWindowObserver::OnUpdate);
}

CheatsWindowObserver::~CheatsWindowObserver() {
    using Observer = Velto::Tools::Singleton<AppEventsObserver>;
    // The event's owner may already be gone at shutdown, so the token is returned only while an
    // instance exists.
    if (Observer::HasInstance()) Observer::Instance().UpdateEvent.Remove(_updateToken);
}

void CheatsWindowObserver::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::Key::Q)) OpenWindow();
}

void CheatsWindowObserver::OpenWindow() { Velto::Windows::WindowsManager::Instance()->Open<CheatsWindow>(); }

}  // namespace Game::Ui::Cheats
