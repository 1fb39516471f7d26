#pragma once

#include "tools/delegates/Delegate.h"

namespace Game::Signals {

// A subscriber's callback. Two actions are equal when they call the same
// member function on the same object, the same free function, or are copies
// of one delegate made from a lambda; Unsubscribe relies on this equality.
template <class TSignal>
using SignalAction = Velto::Tools::Delegate<void(const TSignal&)>;

}  // namespace Game::Signals
