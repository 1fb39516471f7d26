/*
 * Creates signal collections on first use and passes an unsubscribe by id to those that exist.
 */
#include "core/signals/SignalBus.h"

namespace Game::Signals {

void SignalBus::UnsubscribeAll(const void* id) {
    for (const auto& collection : _actions) {
        if (collection) {
            collection->UnsubscribeAll(id);
        }
    }
}

ISignalTargetsCollection& SignalBus::CreateCollection(const SignalKey& key) {
    // Slot 5 with size 2 resizes to 6; slots 2 to 4 stay null, which UnsubscribeAll skips.
    if (key.Slot >= _actions.size()) {
        _actions.resize(key.Slot + 1);
    }
    _actions[key.Slot] = key.CreateCollection();
    return *_actions[key.Slot];
}

}  // namespace Game::Signals
