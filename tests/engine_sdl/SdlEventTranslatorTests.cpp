/*
 * Feeds hand-built SDL events to a translator and checks the results in two places: the static
 * Input state, and the pause and focus listeners of FrameLoop. Pointer, key and text events wait
 * in Input's queue, so those tests call ApplyFrame before they read anything. Pause, focus, resize
 * and close are checked right after Handle, with no frame in between. Input and FrameLoop are
 * static, so the fixture resets both before each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlKeys.h"
#include "support/SdlEvents.h"

namespace {

using Engine::FrameLoop;
using Engine::Input;
using Engine::Key;
using Engine::PointerEventType;
using Engine::SdlEventTranslator;
using TestSupport::SdlMouseEvent;
using TestSupport::SdlWindowEvent;

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units as for
// the mouse, so 0.25 means a quarter of the way across.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// A 400x300 window drawn at twice the pixels, as on a high-DPI screen.
class SdlEventTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetForTests();
        Input::ResetForTests();
        // Window size first, then drawable size: 800/400 and 600/300 give a scale of 2 on both
        // axes.
        translator.SetSurface(400, 300, 800, 600);
        // The listeners capture this fixture, so their tokens are kept and TearDown removes them
        // before the fixture is destroyed.
        _tokens.push_back(FrameLoop::AddPauseListener([this](bool p) { journal.push_back(p ? "pause" : "resume"); }));
        _tokens.push_back(FrameLoop::AddFocusListener([this](bool f) { journal.push_back(f ? "focus" : "blur"); }));
    }
    void TearDown() override {
        for (int token : _tokens) FrameLoop::RemoveHandler(token);
        Input::ResetForTests();
    }
    // Input applies queued events at the start of a frame.
    static void ApplyFrame() { Input::ApplyQueued(); }

    SdlEventTranslator translator;
    std::vector<std::string> journal;

private:
    std::vector<int> _tokens;
};

TEST_F(SdlEventTranslatorTest, MouseClicksArriveInDrawablePixelsFromTheBottomLeft) {
    translator.Handle(SdlMouseEvent(SDL_MOUSEBUTTONDOWN, 100, 50));
    translator.Handle(SdlMouseEvent(SDL_MOUSEBUTTONUP, 100, 50));
    ApplyFrame();
    const auto& events = Input::PointerEventsThisFrame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PointerEventType::Down);
    EXPECT_EQ(events[1].type, PointerEventType::Up);
    EXPECT_EQ(events[0].pointerId, Input::MousePointerId);
    // x is 100 * 2 = 200. SDL counts y down from the top and Input up from the bottom, so y is
    // (300 - 50) * 2 = 500.
    EXPECT_FLOAT_EQ(events[0].position.x, 200.0f);
    EXPECT_FLOAT_EQ(events[0].position.y, 500.0f);
}

TEST_F(SdlEventTranslatorTest, FingersAreSeparatePointersAndTheirMouseEchoesAreDropped) {
    translator.Handle(Finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f));
    translator.Handle(Finger(SDL_FINGERDOWN, 93, 0.75f, 0.5f));
    // SDL can repeat a touch as a mouse event marked SDL_TOUCH_MOUSEID. If it got through, there
    // would be three pointer events below and the mouse would read as held.
    translator.Handle(SdlMouseEvent(SDL_MOUSEBUTTONDOWN, 100, 150, SDL_TOUCH_MOUSEID));
    ApplyFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    ASSERT_EQ(Input::PointerEventsThisFrame().size(), 2u);
    EXPECT_NE(Input::PointerEventsThisFrame()[0].pointerId, Input::PointerEventsThisFrame()[1].pointerId);
    // The second finger is at 0.75 of the 800 drawable pixels, which is 600.
    EXPECT_FLOAT_EQ(Input::PointerEventsThisFrame()[1].position.x, 600.0f);
    EXPECT_FALSE(Input::IsPointerDown(Input::MousePointerId));

    translator.Handle(Finger(SDL_FINGERUP, 71, 0.25f, 0.5f));
    ApplyFrame();
    // The lifted finger still counts in its frame, so a two-finger tap is seen.
    EXPECT_EQ(Input::TouchCount(), 2);
    ApplyFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(SdlEventTranslatorTest, KeysGoDownOnceAndTypedTextIsKept) {
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDLK_q));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "42");
    translator.Handle(text);
    ApplyFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Q));
    EXPECT_EQ(Input::TextThisFrame(), "42");

    // A repeat of 1 is what SDL sends while a key is held: the key stays down but must not count
    // as a new press.
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDLK_q, 1));
    ApplyFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Q));
    EXPECT_TRUE(Input::GetKey(Key::Q));
}

TEST(SdlKeysTest, MapsTheKeysTheGameUses) {
    EXPECT_EQ(Engine::KeyFromSdl(SDLK_q), Key::Q);
    EXPECT_EQ(Engine::KeyFromSdl(SDLK_7), Key::Alpha7);
    EXPECT_EQ(Engine::KeyFromSdl(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(Engine::KeyFromSdl(SDLK_BACKSPACE), Key::Backspace);
    // A key without a mapping gives Key::None.
    EXPECT_EQ(Engine::KeyFromSdl(SDLK_F5), Key::None);
}

// One way to leave the game and come back, with the exact listener calls expected in between.
struct PauseCase {
    const char* name;
    std::vector<SDL_Event> away;
    std::vector<SDL_Event> back;
    std::vector<std::string> journal;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of PauseCase; failures
// then show the case's name.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseEvents : public SdlEventTranslatorTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseEvents, PauseOnceAndResumeOnce) {
    for (const SDL_Event& e : GetParam().away) translator.Handle(e);
    EXPECT_TRUE(translator.IsPaused());
    for (const SDL_Event& e : GetParam().back) translator.Handle(e);
    EXPECT_FALSE(translator.IsPaused());
    // Comparing the whole journal checks both the order and that no pause or resume is sent twice.
    EXPECT_EQ(journal, GetParam().journal);
}

SDL_Event App(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// In the last case the window is already paused when focus goes, so only "blur" is added.
// Restoring it is not enough to resume while focus is still missing: "resume" comes after "focus".
INSTANTIATE_TEST_SUITE_P(
    WaysAway, PauseEvents,
    ::testing::Values(
        PauseCase{"Minimised", {SdlWindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, {SdlWindowEvent(SDL_WINDOWEVENT_RESTORED)}, {"pause", "resume"}},
        PauseCase{"FocusLost", {SdlWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {SdlWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {"blur", "pause", "focus", "resume"}},
        PauseCase{"Background", {App(SDL_APP_WILLENTERBACKGROUND)}, {App(SDL_APP_DIDENTERFOREGROUND)}, {"pause", "resume"}},
        PauseCase{"MinimisedThenUnfocused",
                  {SdlWindowEvent(SDL_WINDOWEVENT_MINIMIZED), SdlWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
                  {SdlWindowEvent(SDL_WINDOWEVENT_RESTORED), SdlWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {"pause", "blur", "focus", "resume"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlEventTranslatorTest, ClosingTheWindowOrQuittingAsksToStop) {
    translator.Handle(SdlWindowEvent(SDL_WINDOWEVENT_RESIZED));
    EXPECT_FALSE(translator.CloseRequested());
    // Taking the flag also clears it, so one resize is reported once.
    EXPECT_TRUE(translator.TakeSurfaceChanged());
    EXPECT_FALSE(translator.TakeSurfaceChanged());
    translator.Handle(SdlWindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(translator.CloseRequested());
    // The first translator already has its close request set, so SDL_QUIT needs a fresh one to
    // prove anything.
    SdlEventTranslator other;
    other.Handle(App(SDL_QUIT));
    EXPECT_TRUE(other.CloseRequested());
}

}  // namespace
