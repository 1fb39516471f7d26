#include <gtest/gtest.h>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/UiWidgets.h"
#include "app/WindowRun.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "startup/GameLauncher.h"
#include "support/BinaryRun.h"
#include "support/SdlEvents.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::MakeTempDir;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

void PushWindowEvent(Uint8 kind) {
    SDL_Event e = TestSupport::SdlWindowEvent(kind);
    SDL_PushEvent(&e);
}

// A left click at a widget's centre, as SDL reports it (window points from
// the top-left; the offscreen window has one pixel per point).
bool ClickWidget(const std::string& name) {
    const auto widgets = App::UiWidgets::Find(name);
    float x = 0.0f;
    float y = 0.0f;
    if (widgets.empty() || !App::UiWidgets::Centre(*widgets.front(), x, y)) return false;
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e = TestSupport::SdlMouseEvent(type, static_cast<int>(x), Engine::Screen::Height() - static_cast<int>(y));
        SDL_PushEvent(&e);
    }
    return true;
}

// The whole program in this process, in the offscreen window, with a hook
// called in every frame after the game has started (with its frame number).
class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::GameLauncher::ResetForTests();
        dir = MakeTempDir("bistro-window");
    }
    void TearDown() override { Game::GameLauncher::ResetForTests(); }

    int Run(std::vector<std::string> arguments, const std::function<void(int)>& onFrame) {
        return WindowRunTests::RunWindowProgram(std::move(arguments), DataDir(), onFrame);
    }
    std::string DataDir() const { return dir + "/data"; }
    std::string MainProfile() const { return DataDir() + "/profile/profile.json"; }
    nlohmann::json Summary() const { return nlohmann::json::parse(ReadFile(dir + "/s.json")); }

    std::string dir;
};

TEST_F(WindowRunTest, ClickingTheUpgradesButtonOpensTheWindowAndABuyButtonBuysALevel) {
    WriteFile(dir + "/run.txt", "0 give Soft 5000\n");
    bool clickedOpen = false;
    bool clickedBuy = false;
    const int status = Run({"--seconds", "4", "--script", dir + "/run.txt", "--summary", dir + "/s.json"}, [&](int frame) {
        if (frame == 30) clickedOpen = ClickWidget("UpgradesButton");
        if (frame == 120) clickedBuy = ClickWidget("Attack/BuyButton");
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(clickedOpen);
    EXPECT_TRUE(clickedBuy);
    const auto summary = Summary();
    // One level above the tracks nobody bought.
    const auto& levels = summary.at("upgradeLevels");
    EXPECT_EQ(levels.at("Attack").get<int>(), levels.at("Speed").get<int>() + 1) << summary.dump();
    EXPECT_EQ(summary.at("openWindows"), nlohmann::json::array({"UpgradesWindow"})) << summary.dump();
}

TEST_F(WindowRunTest, ClosingTheWindowEndsTheRunAndSavesTheProfile) {
    const int status = Run({"--seconds", "600", "--summary", dir + "/s.json"}, [&](int frame) {
        if (frame == 60) PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    });
    ASSERT_EQ(status, 0);
    EXPECT_LT(Summary().at("gameSeconds").get<double>(), 2.0);
    EXPECT_TRUE(fs::exists(MainProfile()));
}

TEST_F(WindowRunTest, LosingFocusPausesAndSavesAndRegainingItResumes) {
    std::vector<bool> pauses;
    bool savedWhilePaused = false;
    const int listener = Engine::FrameLoop::AddPauseListener([&](bool paused) {
        pauses.push_back(paused);
        // Saved by the time the pause is through; then the window comes back.
        if (paused && pauses.size() == 1) PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    bool existedBefore = true;
    const int status = Run({"--seconds", "3", "--summary", dir + "/s.json"}, [&](int frame) {
        if (frame == 60) {
            std::error_code ignored;
            fs::remove(MainProfile(), ignored);
            existedBefore = fs::exists(MainProfile());
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        }
        if (frame == 61) savedWhilePaused = fs::exists(MainProfile());
    });
    Engine::FrameLoop::RemoveHandler(listener);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(existedBefore);
    EXPECT_TRUE(savedWhilePaused);
    // Focus loss, return, and the closing pause of the run's end.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
    EXPECT_NEAR(Summary().at("gameSeconds").get<double>(), 3.0, 1e-6);
}

struct BadWindowStart {
    const char* name;
    const char* variable;
    const char* value;
    bool removeAtlasImage;
    int exitCode;
    const char* message;
};
void PrintTo(const BadWindowStart& c, std::ostream* os) { *os << c.name; }

class WindowStartFails : public ::testing::TestWithParam<BadWindowStart> {};

TEST_P(WindowStartFails, SaysWhatIsMissing) {
    const BadWindowStart& c = GetParam();
    const std::string dir = MakeTempDir("bistro-window");
    std::vector<std::string> arguments{"--seconds", "1", "--data-dir", dir + "/data"};
    if (c.removeAtlasImage) {
        fs::copy(fs::path(TestSupport::SourceDir()) / "content", dir + "/content", fs::copy_options::recursive);
        fs::remove(dir + "/content/assets/atlases/Windows.png");
        arguments.insert(arguments.end(), {"--content", dir + "/content"});
    }
    const std::string saved = SDL_getenv(c.variable) != nullptr ? SDL_getenv(c.variable) : "";
    if (c.variable[0] != '\0') setenv(c.variable, c.value, 1);
    const auto result = TestSupport::RunBistro(arguments);
    if (c.variable[0] != '\0') setenv(c.variable, saved.c_str(), 1);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    BadWindowStarts, WindowStartFails,
    ::testing::Values(BadWindowStart{"NoVideoDevice", "SDL_VIDEODRIVER", "no-such-driver", false, 1, "No video device"},
                      BadWindowStart{"NoFont", "BISTRO_FONT", "/nonexistent/Sans.ttf", false, 1, "/nonexistent/Sans.ttf"},
                      BadWindowStart{"NoAtlasImage", "", "", true, 3, "Windows.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// A real X11 window on a virtual display, when the machine has one to offer.
TEST(WindowUnderXvfb, OpensARealWindowAndSavesItsPicture) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = MakeTempDir("bistro-xvfb");
    const std::string shot = dir + "/shot.png";
    // The X11 and D-Bus libraries SDL loads keep allocations until the process
    // ends, which a leak-checking build would report; our own window code is
    // leak-checked by the dummy-driver tests.
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_VIDEODRIVER=x11 LSAN_OPTIONS=detect_leaks=0 '" +
                                std::string(SDL_getenv("BISTRO_BINARY")) + "' --quiet --seconds 2 --seed 1 --data-dir '" +
                                dir + "/data' --screenshot '" + shot + "' --summary '" + dir + "/s.json' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 2000u);
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    // Real time paces a visible window: about 60 frames a second.
    EXPECT_NEAR(summary.at("gameSeconds").get<double>(), 2.0, 0.1);
    EXPECT_GT(summary.at("frames").get<int>(), 30);
}

}  // namespace
