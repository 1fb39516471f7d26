/*
 * Steps the engine clock by hand and checks a countdown. BeginFrame has to come before Update,
 * which subtracts that frame's scaled time.
 */
#include "tools/time/Timer.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"

namespace {

TEST(TimerTest, CountsScaledFrameTimeDown) {
    Engine::Time::Reset();
    Game::Common::Timer timer;
    EXPECT_TRUE(timer.TimeIsOver()) << "a fresh timer has no time left";
    timer.Reset(2.0f);
    double now = 0.0;
    for (int frame = 1; frame <= 4; ++frame) {
        // Time left is 2.0, 1.5, 1.0 and 0.5 at these checks.
        EXPECT_FALSE(timer.TimeIsOver()) << "before update " << frame;
        now += 0.5;
        Engine::Time::BeginFrame(0.5f, now);
        timer.Update();
    }
    EXPECT_TRUE(timer.TimeIsOver());
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.0f);

    Engine::Time::SetTimeScale(0.5f);
    timer.Reset(1.0f);
    Engine::Time::BeginFrame(0.5f, now + 0.5);
    timer.Update();
    // A 0.5 s frame at half speed counts as 0.25, leaving 0.75.
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.75f);
    Engine::Time::SetTimeScale(1.0f);
    Engine::Time::Reset();
}

}  // namespace
