#pragma once

#include <cstddef>
#include <memory>

#include "core/reflection/TypeSlots.h"
#include "core/signals/ISignalTargetsCollection.h"
#include "core/signals/SignalTargetsCollection.h"

namespace Game::Signals {

// Identity of a signal type on the bus: a dense slot and how to make the
// type's empty collection on first use.
struct SignalKey {
    std::size_t Slot;
    std::unique_ptr<ISignalTargetsCollection> (*CreateCollection)();

    template <class TSignal>
    static const SignalKey& Of() {
        static const SignalKey key{TypeSlots<SignalKey>::Of<TSignal>(), &Create<TSignal>};
        return key;
    }

private:
    template <class TSignal>
    static std::unique_ptr<ISignalTargetsCollection> Create() {
        return std::make_unique<SignalTargetsCollection<TSignal>>();
    }
};

}  // namespace Game::Signals
