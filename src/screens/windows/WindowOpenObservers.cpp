/*
 * Builds the window-open observers, starts each and keeps them in a list that owns them, which
 * Find searches by window type.
 */
#include "screens/windows/WindowOpenObservers.h"

#include "screens/cheats/CheatsWindowObserver.h"
#include "screens/upgrades/UpgradesWindowOpenObserver.h"

namespace Game::Ui {
namespace {

template <class TObserver>
void AddObserver(std::vector<std::unique_ptr<WindowOpenObserverBase>>& observers) {
    auto observer = std::make_unique<TObserver>();
    // Started through the finished object, so a derived class's Start and OpenWindow are already
    // in place.
    observer->Start();
    observers.push_back(std::move(observer));
}

}  // namespace

WindowOpenObservers::WindowOpenObservers() {
    AddObserver<Cheats::CheatsWindowObserver>(Observers);
    AddObserver<Upgrades::UpgradesWindowOpenObserver>(Observers);
}

WindowOpenObserverBase* WindowOpenObservers::Find(Models::WindowType windowType) const {
    // A linear search in list order: if two observers shared a type, the one added earlier would
    // be returned.
    for (const auto& observer : Observers) {
        if (observer->WindowType() == windowType) return observer.get();
    }
    return nullptr;
}

}  // namespace Game::Ui
