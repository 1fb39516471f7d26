/*
 * Runs the SDL backend without a visible window and checks its frame stepping, screenshots,
 * pausing, resizing, closing and start failure. The fixture initialises a 120 x 200 backend with a
 * FlatDrawer, and the tests push window events into SDL's queue for the next Step to read. Step
 * returns false once the run is over, and Frames tells whether a step really ran a frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/ISdlFrameDrawer.h"
#include "engine/sdl/SdlBackend.h"
#include "support/BinaryRun.h"

namespace {

using Engine::FrameLoop;
using Engine::SdlBackend;

// Paints the frame one colour, so a screenshot shows what was drawn.
class FlatDrawer : public Engine::ISdlFrameDrawer {
public:
    void DrawFrame(SDL_Renderer& renderer) override {
        ++draws;
        SDL_SetRenderDrawColor(&renderer, 200, 40, 30, 255);
        SDL_RenderClear(&renderer);
    }
    int draws = 0;
};

// Fills in just the event type and the window event; the other fields stay zero. SDL_PushEvent
// returns 1 when the event was queued. A failed ASSERT leaves this helper but not the test that
// called it.
void Push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// The tests run with SDL's dummy video driver: the window is off screen.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetForTests();
        Engine::SdlBackendOptions options;
        options.width = 120;
        options.height = 200;
        backend = std::make_unique<SdlBackend>(options);
        ASSERT_TRUE(backend->Init()) << backend->Error();
        backend->SetDrawer(&drawer);
    }
    // GoogleTest calls this even when SetUp failed, so Shutdown also runs after an unsuccessful
    // Init.
    void TearDown() override {
        backend->Shutdown();
        FrameLoop::ResetForTests();
    }

    // Declared before the backend and therefore destroyed after it, since the backend is given
    // this object's address.
    FlatDrawer drawer;
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, OffscreenWindowStepsFixedFramesAndDrawsOnlyForScreenshots) {
    EXPECT_TRUE(backend->IsFixedStep());
    EXPECT_EQ(Engine::Screen::Width(), 120);
    EXPECT_EQ(Engine::Screen::Height(), 200);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(backend->Step());
    EXPECT_EQ(backend->Frames(), 6);
    // Six fixed steps make 0.1 seconds, so each counts as 1/60 second however long it really took.
    EXPECT_NEAR(backend->ElapsedSeconds(), 0.1, 1e-6);
    EXPECT_EQ(drawer.draws, 0);

    const std::string path = TestSupport::MakeTempDir("bistro-shot") + "/frame.png";
    // The request takes effect in the next Step, which is the first one to call the drawer.
    backend->RequestScreenshot(path);
    ASSERT_TRUE(backend->Step());
    EXPECT_EQ(drawer.draws, 1);
    ASSERT_TRUE(backend->ScreenshotSaved()) << backend->ScreenshotError();
    // The surface is released through SDL_FreeSurface even if an ASSERT below ends the test early.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(path.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 120);
    EXPECT_EQ(png->h, 200);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(png.get());
    // Reads row 100, column 60, the middle of the image. The row offset uses pitch, the byte
    // length of a row, because rows may be padded.
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(png->pixels) + png->pitch * 100 +
                                                          png->format->BytesPerPixel * 60);
    SDL_GetRGB(pixel & (png->format->BytesPerPixel == 3 ? 0xFFFFFFu : 0xFFFFFFFFu), png->format, &r, &g, &b);
    SDL_UnlockSurface(png.get());
    EXPECT_EQ(r, 200);
    EXPECT_EQ(g, 40);
}

TEST_F(SdlBackendTest, MinimisedWindowRunsNoFrameAndWaitsThenResumes) {
    ASSERT_TRUE(backend->Step());
    Push(SDL_WINDOWEVENT_MINIMIZED);
    // A steady clock is not affected by changes to the system time, which could falsify the
    // measured wait.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(backend->Step());
    ASSERT_TRUE(backend->Step());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(backend->IsPaused());
    // Both paused steps returned true without running a frame, so the count is still 1 from the
    // first step.
    EXPECT_EQ(backend->Frames(), 1);
    // It slept on the event queue instead of spinning.
    EXPECT_GT(waited, 0.1);
    Push(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(backend->Step());
    EXPECT_FALSE(backend->IsPaused());
    EXPECT_EQ(backend->Frames(), 2);
}

TEST_F(SdlBackendTest, WindowShrunkToOnePixelKeepsRunning) {
    SDL_SetWindowSize(backend->Window(), 1, 1);
    Push(SDL_WINDOWEVENT_SIZE_CHANGED);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(backend->Step());
    EXPECT_EQ(Engine::Screen::Width(), 1);
    EXPECT_EQ(Engine::Screen::Height(), 1);
    // Captures directly, without a Step, so the frame count below stays at 3.
    EXPECT_TRUE(backend->CaptureFrame(TestSupport::MakeTempDir("bistro-shot") + "/tiny.png"))
        << backend->ScreenshotError();
    EXPECT_EQ(backend->Frames(), 3);
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheRun) {
    ASSERT_TRUE(backend->Step());
    Push(SDL_WINDOWEVENT_CLOSE);
    // The step that reads the close event ends the run before another frame, so the count stays at
    // 1.
    EXPECT_FALSE(backend->Step());
    EXPECT_EQ(backend->Frames(), 1);
}

// Uses its own backend instead of the fixture, which would already have initialised one with the
// normal driver.
TEST(SdlBackendStartTest, NamesTheMissingVideoDevice) {
    const char* previous = SDL_getenv("SDL_VIDEODRIVER");
    // Copied because the pointer refers to the environment itself and may not survive the setenv
    // call below.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    SdlBackend backend;
    EXPECT_FALSE(backend.Init());
    EXPECT_NE(backend.Error().find("No video device"), std::string::npos) << backend.Error();
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

}  // namespace
