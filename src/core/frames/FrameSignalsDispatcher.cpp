/*
 * Fires a separate empty signal for each loop phase, synchronized with nothing else here; the bus
 * is held by reference and must outlive this object.
 */
#include "core/frames/FrameSignalsDispatcher.h"

#include "core/signals/ISignalBus.h"
#include "core/signals/UpdateSignals.h"

namespace Game::Frames {

FrameSignalsDispatcher::FrameSignalsDispatcher(Signals::ISignalBus& signalBus) : _signalBus(signalBus) {}

void FrameSignalsDispatcher::Update() {
    _signalBus.Fire(Signals::UpdateSignals::Update{});
}

void FrameSignalsDispatcher::LateUpdate() {
    _signalBus.Fire(Signals::UpdateSignals::LateUpdate{});
}

void FrameSignalsDispatcher::FixedUpdate() {
    _signalBus.Fire(Signals::UpdateSignals::FixedUpdate{});
}

}  // namespace Game::Frames
