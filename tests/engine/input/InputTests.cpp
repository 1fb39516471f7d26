/*
 * Queues key and pointer events and checks what the input queries answer in the frames that
 * follow. Queued events have no effect until a frame applies them, so each test queues, runs a
 * frame and then asks. Some answers hold for one frame only, such as a key going down or the list
 * of pointer events, while held keys and pointers last until their release is applied.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"

namespace {

using Engine::FrameLoop;
using Engine::Input;
using Engine::Key;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetForTests();
        Input::ResetForTests();
    }
    void TearDown() override { Input::ResetForTests(); }
    static void Frame() { FrameLoop::RunFrame(0.016f, 0.0); }
};

TEST_F(InputTest, KeyWentDownOnlyInTheFrameThatAppliedIt) {
    Input::QueueKeyDown(Key::Q);
    EXPECT_FALSE(Input::GetKeyDown(Key::Q));  // queued, not applied yet
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Q));
    EXPECT_TRUE(Input::GetKeyDownByName("q"));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::Q));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Q));
    EXPECT_TRUE(Input::GetKey(Key::Q));  // still held
    Input::QueueKeyUp(Key::Q);
    Frame();
    EXPECT_FALSE(Input::GetKey(Key::Q));
}

TEST_F(InputTest, KeyNames) {
    // Case does not matter, and some keys have two names: "7" and "Alpha7", "Return" and "Enter".
    const std::pair<const char*, Key> known[] = {
        {"Q", Key::Q}, {"z", Key::Z}, {"7", Key::Alpha7}, {"Alpha7", Key::Alpha7}, {"escape", Key::Escape},
        {"Space", Key::Space}, {"Return", Key::Enter}, {"Enter", Key::Enter},
    };
    for (const auto& [name, key] : known) {
        EXPECT_EQ(Input::KeyFromName(name), key) << name;
        // The name the engine itself gives a key must lead back to that key.
        EXPECT_EQ(Input::KeyFromName(Engine::KeyName(key)), key) << name;
    }
    // The result is empty for these, so "None" is not a key that can be looked up.
    for (const char* unknown : {"", "QQ", "None", "F13", "?"}) EXPECT_FALSE(Input::KeyFromName(unknown)) << unknown;
}

TEST_F(InputTest, TouchCountFollowsFingersButNotTheMouse) {
    Input::QueuePointerDown(10, 10, 0);
    Input::QueuePointerDown(20, 20, 1);
    Input::QueuePointerDown(30, 30, Input::MousePointerId);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::QueuePointerUp(10, 10, 0);
    Input::QueuePointerMove(25, 25, 1);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);  // a finger lifted in this frame still counts in it
    EXPECT_FALSE(Input::IsPointerDown(0));
    // The position follows the latest event: finger 1 moved to (25, 25) after finger 0 was lifted
    // at (10, 10).
    EXPECT_EQ(Input::PointerPosition(), Engine::Vector2(25, 25));
    // The lift and the move; the three presses belonged to the frame before.
    EXPECT_EQ(Input::PointerEventsThisFrame().size(), 2u);
    Frame();
    // Only finger 1 is left. The mouse is still pressed, as the last check shows, but is not
    // counted.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::PointerEventsThisFrame().empty());
    EXPECT_TRUE(Input::IsPointerDown(Input::MousePointerId));
}

}  // namespace
