#pragma once

#include <type_traits>
#include <utility>

#include "core/signals/ISignal.h"
#include "core/signals/ISignalTargetsCollection.h"
#include "core/signals/SignalAction.h"
#include "core/signals/SignalKey.h"
#include "core/signals/SignalTargetsCollection.h"

namespace Game::Signals {

// Typed publish/subscribe bus. Firing is synchronous: every subscribed
// action runs, in subscription order, before Fire returns.
class ISignalBus {
public:
    virtual ~ISignalBus() = default;

    // A type nobody ever subscribed to has no collection; firing it makes none.
    template <class TSignal>
    void Fire(const TSignal& evt) {
        static_assert(std::is_base_of_v<ISignal, TSignal>, "signal types derive from ISignal");
        if (ISignalTargetsCollection* collection = FindCollection(SignalKey::Of<TSignal>())) {
            static_cast<SignalTargetsCollection<TSignal>&>(*collection).Fire(evt);
        }
    }

    template <class TSignal>
    void Subscribe(SignalAction<TSignal> action) {
        GetWrapper<TSignal>().Subscribe(nullptr, std::move(action), false);
    }

    // Removed when it fires the first time.
    template <class TSignal>
    void SubscribeSingle(SignalAction<TSignal> action) {
        GetWrapper<TSignal>().Subscribe(nullptr, std::move(action), true);
    }

    // The id groups subscriptions for UnsubscribeAll.
    template <class TSignal>
    void Subscribe(const void* id, SignalAction<TSignal> action) {
        GetWrapper<TSignal>().Subscribe(id, std::move(action), false);
    }

    // Removes the first subscription of TSignal whose action equals action.
    template <class TSignal>
    void Unsubscribe(const SignalAction<TSignal>& action) {
        GetWrapper<TSignal>().Unsubscribe(action);
    }

    // Removes, across all signal types, every subscription made under id.
    virtual void UnsubscribeAll(const void* id) = 0;

protected:
    // The collection of TSignal, created empty on first use.
    template <class TSignal>
    SignalTargetsCollection<TSignal>& GetWrapper() {
        static_assert(std::is_base_of_v<ISignal, TSignal>, "signal types derive from ISignal");
        return static_cast<SignalTargetsCollection<TSignal>&>(GetCollection(SignalKey::Of<TSignal>()));
    }

    virtual ISignalTargetsCollection& GetCollection(const SignalKey& key) = 0;
    // The collection when it exists; a bus may create it here as well.
    virtual ISignalTargetsCollection* FindCollection(const SignalKey& key) { return &GetCollection(key); }
};

}  // namespace Game::Signals
