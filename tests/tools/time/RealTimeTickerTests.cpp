/*
 * Checks the static ticker that passes real-time deltas to its listeners, with frames supplied by
 * FrameDriver. The ticker subscribes to the observer's UpdateEvent when it has a listener and
 * leaves once it has none. Ticker, observer and frame loop are therefore reset together around
 * each test.
 */
#include "tools/time/RealTimeTicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "tools/events/AppEventsObserver.h"
#include "tools/support/FrameDriver.h"

namespace {

using Velto::Tools::Events::AppEventsObserver;
using Velto::Tools::Time::IRealTimeTicking;
using Velto::Tools::Time::RealTimeTicker;
using TickDelegate = RealTimeTicker::TickDelegate;

struct Recorder : IRealTimeTicking {
    // One entry per call in order, so the size is the number of ticks.
    std::vector<float> deltas;
    void Tick(float deltaRealTime) override { deltas.push_back(deltaRealTime); }
};

class RealTimeTickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        RealTimeTicker::Reset();
        AppEventsObserver::ResetInstance();
    }
    void TearDown() override {
        // The ticker goes before the observer, because it may still be subscribed to the
        // observer's event.
        RealTimeTicker::Reset();
        AppEventsObserver::ResetInstance();
        Engine::FrameLoop::ResetForTests();
    }

    ToolsTests::FrameDriver _frames;
};

TEST_F(RealTimeTickerTest, FirstTickCountsFromTheFirstListenerOnly) {
    _frames.Run(4, 0.25f);  // a second of real time before anyone listens
    Recorder recorder;
    RealTimeTicker::AddListener(&recorder);
    _frames.Run(2, 0.25f);
    ASSERT_EQ(recorder.deltas.size(), 2u);
    // Counting from the start of the clock would give 1.25 here, as a second had already passed.
    EXPECT_FLOAT_EQ(recorder.deltas[0], 0.25f);
    EXPECT_FLOAT_EQ(recorder.deltas[1], 0.25f);
}

TEST_F(RealTimeTickerTest, SubscribedToTheFrameOnlyWhileItHasListeners) {
    auto& update = AppEventsObserver::Instance().UpdateEvent;
    Recorder recorder;
    const TickDelegate listener(&recorder, &Recorder::Tick);

    RealTimeTicker::AddListener(listener);
    // Built in a different way from listener but bound to the same object and method, so the two
    // compare equal.
    RealTimeTicker::AddListener(TickDelegate::Bind<&Recorder::Tick>(&recorder));
    EXPECT_EQ(RealTimeTicker::ListenerCount(), 1u) << "an equal listener is not added twice";
    EXPECT_EQ(update.Size(), 1u);
    _frames.Run(1);
    EXPECT_EQ(recorder.deltas.size(), 1u);

    RealTimeTicker::RemoveListener(listener);
    EXPECT_EQ(update.Size(), 0u);
    _frames.Run(1);
    EXPECT_EQ(recorder.deltas.size(), 1u);
}

TEST_F(RealTimeTickerTest, ListenersMayChangeTheSetWhileTicking) {
    std::string calls;
    TickDelegate second([&](float) { calls += 'b'; });
    TickDelegate third([&](float) { calls += 'c'; });
    // Declared after second and third because its body names them. The order of AddListener calls,
    // not of declarations, decides who ticks first.
    TickDelegate first([&](float) {
        calls += 'a';
        RealTimeTicker::RemoveListener(second);
        RealTimeTicker::AddListener(third);
    });
    RealTimeTicker::AddListener(first);
    RealTimeTicker::AddListener(second);

    _frames.Run(1);
    EXPECT_EQ(calls, "a") << "a listener removed during the tick is not called";
    _frames.Run(1);
    // Frame one gives "a": second is already removed and third waits for the next frame. Frame two
    // gives "ac", and adding third again changes nothing.
    EXPECT_EQ(calls, "aac");
}

}  // namespace
