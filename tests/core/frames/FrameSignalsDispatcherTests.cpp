/*
 * Checks that each method of the dispatcher fires its own signal type on the bus passed to its
 * constructor. The handlers append one letter each to a shared string, so that string shows both
 * which signals fired and in what order.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/frames/FrameSignalsDispatcher.h"
#include "core/signals/SignalBus.h"
#include "core/signals/UpdateSignals.h"

namespace {

using Game::Frames::FrameSignalsDispatcher;
using namespace Game::Signals;

TEST(FrameSignalsDispatcherTest, EachEntryPointFiresItsOwnSignal) {
    SignalBus bus;
    std::string fired;
    bus.Subscribe<UpdateSignals::Update>([&](const UpdateSignals::Update&) { fired += "U"; });
    bus.Subscribe<UpdateSignals::LateUpdate>([&](const UpdateSignals::LateUpdate&) { fired += "L"; });
    bus.Subscribe<UpdateSignals::FixedUpdate>([&](const UpdateSignals::FixedUpdate&) { fired += "F"; });
    FrameSignalsDispatcher dispatcher(bus);
    dispatcher.FixedUpdate();
    dispatcher.Update();
    dispatcher.LateUpdate();
    // A second Update shows that an entry point fires on every call, not just on its first.
    dispatcher.Update();
    EXPECT_EQ(fired, "FULU");
}

}  // namespace
