/*
 * Tests a queue that takes work from other threads and runs it inside Update, on the thread that
 * calls Update. Actions run in the order they were queued, including ones added during the drain,
 * and an exception from an action ends that drain.
 */
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/dispatch/MainThreadDispatcher.h"

namespace {

using Game::Dispatch::MainThreadDispatcher;

TEST(MainThreadDispatcherTest, WorkFromOtherThreadsRunsOnTheUpdatingThreadInOrder) {
    MainThreadDispatcher dispatcher;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < 250; ++i) {
                // p and i are captured by value, as the loops move on before the action runs.
                dispatcher.EnqueForNextUpdate([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    // The number encodes thread and step, so 2007 is step 7 of thread 2.
                    ran.push_back(p * 1000 + i);
                });
            }
        });
    }
    // Joining first ensures that all 1000 actions are queued before the single Update.
    for (auto& producer : producers) producer.join();
    EXPECT_TRUE(ran.empty());

    dispatcher.Update();
    ASSERT_EQ(ran.size(), 1000u);
    EXPECT_EQ(offMain, 0);
    // Each thread's work keeps the order it was queued in.
    std::vector<int> last(4, -1);
    for (int value : ran) {
        EXPECT_GT(value % 1000, last[value / 1000]);
        last[value / 1000] = value % 1000;
    }
}

TEST(MainThreadDispatcherTest, WorkQueuedDuringTheDrainRunsInTheSameDrain) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.EnqueForNextUpdate([&] {
        ran.push_back(1);
        dispatcher.EnqueForNextUpdate([&] { ran.push_back(3); });
    });
    dispatcher.EnqueForNextUpdate([&] { ran.push_back(2); });
    dispatcher.Update();
    // The nested action goes to the back of the queue, behind 2.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST(MainThreadDispatcherTest, FailingActionLeavesTheRestForTheNextUpdate) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.EnqueForNextUpdate([&] { ran.push_back(1); });
    dispatcher.EnqueForNextUpdate([] { throw std::runtime_error("boom"); });
    dispatcher.EnqueForNextUpdate([&] { ran.push_back(2); });
    EXPECT_THROW(dispatcher.Update(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    // The throwing action has already left the queue; if it stayed, the next Update would throw
    // again.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    dispatcher.Update();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
