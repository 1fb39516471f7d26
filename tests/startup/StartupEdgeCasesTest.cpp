/*
 * Drives the whole start-up through StartupHarness under unusual conditions: a connectivity probe
 * that never answers, the editor flag forced on or off, and content with a single broken spot. A
 * test first arranges its condition, then calls Start, which runs frames until the game has
 * started or failed, and last judges the outcome from GameLauncher and the recorded log lines. The
 * condition has to be in place before Start, because the start-up reads it while those frames run.
 * The content cases edit a private copy, so the repository's files stay as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "startup/EditorFlag.h"
#include "startup/GameLauncher.h"
#include "startup/sdk/AttributionClient.h"
#include "startup/sdk/SocialPlatformClient.h"
#include "StartupHarness.h"
#include "support/CaseName.h"
#include "support/LoopbackServer.h"

namespace StartupTests {
namespace {

using Game::GameLauncher;

class StartupEdgeCases : public StartupHarness {};

TEST_F(StartupEdgeCases, AProbeThatHangsEndsAtItsTimeOutAndTheReadyConfigAddsNoWait) {
    TestSupport::LoopbackServer server;  // never answers
    // SetUp has already set both variables, to a closed port and 600 s. They are replaced here,
    // before Start, and need no restoring because the harness's TearDown unsets them.
    setenv("BISTRO_PROBE_URL", server.Url().c_str(), 1);
    setenv("BISTRO_PROBE_TIMEOUT", "0.5", 1);
    Start();

    ASSERT_TRUE(GameLauncher::IsGameStarted()) << GameLauncher::FailureText() << AllLines();
    EXPECT_EQ(FrameOf("[InternetConnectionChecker]"), -1) << "the probe has not answered";
    const long long gaveUp = FrameOf("No answer from the connectivity probe within 0.5 s");
    // At 60 frames per second 0.5 s is 30 frames, so giving up earlier would mean the time-out was
    // cut short. A missing line gives -1 and fails here too, which keeps the comparisons below
    // from running on a frame that does not exist.
    ASSERT_GE(gaveUp, 30);
    EXPECT_LT(FrameOf("[RemoteConfigController] Init complete True"), gaveUp);
    // The config was ready long before: the core set-up follows in the next
    // poll, the one frame that any finished wait hands over.
    EXPECT_EQ(FrameOf("[GamePreloader] Core systems set-up done"), gaveUp + 1);
}

// One start-up with the editor flag forced to isEditor. servicesTouched is the single answer
// expected of the request counts, the developer key and the callback object alike.
struct EditorCase {
    const char* name;
    bool isEditor;
    bool servicesTouched;
};
// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }

class StartupInEditor : public StartupHarness, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(StartupInEditor, TouchesTheSocialAndAttributionServicesOnlyOutsideTheEditor) {
    Game::EditorFlag::OverrideForTests(GetParam().isEditor);
    setenv("BISTRO_ATTRIBUTION_DEV_KEY", "k3yTh4tMustN0tBeL0gged", 1);
    Start();
    // Removed before the first assertion, since a failing ASSERT returns at once and would leave
    // the key in the environment of the tests that follow.
    unsetenv("BISTRO_ATTRIBUTION_DEV_KEY");

    ASSERT_TRUE(GameLauncher::IsGameStarted()) << GameLauncher::FailureText() << AllLines();
    const bool touched = GetParam().servicesTouched;
    // Comparing "more than zero" with the flag checks both directions: at least one request in the
    // built game, none at all in the editor.
    EXPECT_EQ(Game::Sdk::SocialPlatformClient::RequestCount() > 0, touched);
    EXPECT_EQ(Game::Sdk::AttributionClient::RequestCount() > 0, touched);
    EXPECT_EQ(Game::Sdk::AttributionClient::HasDevKey(), touched);
    auto* callbacks = Engine::SceneManager::PersistentScene().FindRoot(Game::Sdk::AttributionClient::SceneObjectName);
    EXPECT_EQ(callbacks != nullptr, touched);
    // Holds in both cases: even when the key is in use, none of the lines recorded since SetUp may
    // contain it.
    EXPECT_EQ(AllLines().find("k3yTh4tMustN0tBeL0gged"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EditorFlag, StartupInEditor,
                         ::testing::Values(EditorCase{"BuiltGame", false, true}, EditorCase{"InsideEditor", true, false}),
                         TestSupport::CaseName{});

// One content problem each: the start-up stops with a report that names the
// file, and the gameplay scene is never announced.
struct ContentCase {
    std::string name;
    std::string file;  // under the content root
    // Searched as plain text, not as JSON, so spacing and quotes must match the file exactly.
    std::string from;
    std::string to;
    std::string expected;  // part of the failure report
    // The default lets a case leave this out, and the empty text then skips the additional check.
    std::string logged = {};  // when set: in the failure report or the log
};
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class StartupStopsOnContent : public StartupHarness, public ::testing::WithParamInterface<ContentCase> {
protected:
    // The base goes first because it creates the data directory and selects the repository's
    // content. UseContent then replaces that choice with the copy, so the reverse order would run
    // the start-up on unedited files.
    void SetUp() override {
        StartupHarness::SetUp();
        _content = TestSupport::MakeTempDir("bistro-content");
        std::filesystem::copy(TestSupport::SourceDir() + "/content", _content, std::filesystem::copy_options::recursive);
        UseContent(_content);
    }
    // The base resets the launcher first, so the game is taken down before its content directory
    // is deleted.
    void TearDown() override {
        StartupHarness::TearDown();
        std::filesystem::remove_all(_content);
    }
    // Replaces the first occurrence only; later ones in the same file stay. A text that is not
    // found is a fatal failure, so a case whose file has since changed cannot run on intact
    // content unnoticed.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = _content + "/" + file;
        std::string text = TestSupport::ReadFile(path);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
        text.replace(at, from.size(), to);
        TestSupport::WriteFile(path, text);
    }

    std::string _content;
};

TEST_P(StartupStopsOnContent, WithAReportNamingTheFile) {
    const ContentCase& c = GetParam();
    Edit(c.file, c.from, c.to);
    // The ASSERT inside Edit returns from Edit alone. Without this check the test would go on and
    // start the game on content that was never broken.
    if (HasFatalFailure()) return;
    Start();

    EXPECT_TRUE(GameLauncher::HasFailed()) << AllLines();
    EXPECT_FALSE(GameLauncher::IsGameStarted());
    EXPECT_TRUE(Engine::FrameLoop::QuitRequested());
    EXPECT_NE(GameLauncher::FailureText().find(c.expected), std::string::npos) << GameLauncher::FailureText();
    if (!c.logged.empty()) {
        // The two texts are joined because the detail may stand in either of them.
        EXPECT_NE((GameLauncher::FailureText() + AllLines()).find(c.logged), std::string::npos) << AllLines();
    }
    EXPECT_EQ(FrameOf("Scene Main is ready"), -1);
}

// The replacements keep the JSON well formed, so the content is at fault and not the syntax. For
// example, "GuestWaypoints": [ becomes an empty list followed by "Unused": [, which takes over the
// old entries and their closing bracket. Changing TableId 2 to 7 is reported at Tables[2] with 2
// expected: an id has to equal its index. Changing SeatId 5 to 4 makes a duplicate instead. A
// trailing \n in the searched text picks an entry that ends its line without a comma.
INSTANTIATE_TEST_SUITE_P(
    ContentProblems, StartupStopsOnContent,
    ::testing::Values(
        ContentCase{"AddressMissingFromTheCatalog", "assets/catalog.json", "\"VFX.BucksLong\"", "\"VFX.Other\"",
                    "catalog.json: \"VFX.BucksLong\""},
        ContentCase{"TemplateWithADanglingReference", "assets/templates/views/FloatingText.json", "\"ref\": \"Text\"",
                    "\"ref\": \"Txt\"", "FloatingText.json"},
        ContentCase{"EffectWithoutAParticleSystem", "assets/effects/Poof.json", "\"type\": \"ParticleEffect\"",
                    "\"type\": \"Canvas\"", "Asset \"VFX.Poof\" has no ParticleEffect component"},
        ContentCase{"SceneWithADanglingReference", "scenes/Main.json", "\"ref\": \"Stage/BossArea/Boss Anchor\"",
                    "\"ref\": \"Stage/BossArea/Nowhere\"", "Main.json: Stage: StageSceneData.Boss.BossAnchor"},
        ContentCase{"SceneWithoutStageSceneData", "scenes/Main.json", "\"type\": \"StageSceneData\"",
                    "\"type\": \"ChefActionPoint\", \"ActionId\": \"Knife\"", "Service is null"},
        ContentCase{"TableIdOutOfOrder", "scenes/Main.json", "\"TableId\": 2", "\"TableId\": 7",
                    "Main.json: Stage: StageSceneData.Guests.Tables[2]: TableId is 7, expected 2"},
        ContentCase{"SeatIdUsedTwice", "scenes/Main.json", "\"SeatId\": 5", "\"SeatId\": 4", "SeatId 4 is used twice"},
        ContentCase{"SeatWithoutWaypoints", "scenes/Main.json", "\"GuestWaypoints\": [",
                    "\"GuestWaypoints\": [], \"Unused\": [", "SeatSceneData.GuestWaypoints: must not be empty"},
        ContentCase{"SceneRequiringAMissingAsset", "scenes/Main.json", "\"Chef.Legs\",", "\"Chef.Tail\",",
                    "Scene \"Main\" cannot be loaded: Address \"Chef.Tail\""},
        ContentCase{"TemplateRequiringAMissingAsset", "assets/catalog.json", "\"Guest.Animator\"\n", "\"Guest.Walk\"\n",
                    "Address \"Views.Guest\" requires \"Guest.Walk\""},
        ContentCase{"ChefWithTwinBones", "scenes/Main.json", "\"name\": \"Foot.R\"", "\"name\": \"Foot.L\"",
                    "Two bones are named \"Foot.L\""},
        ContentCase{"SceneWithoutItsCamera", "scenes/Main.json", "\"name\": \"Main Camera\"", "\"name\": \"Camera\"",
                    "no root object \"Main Camera\""},
        ContentCase{"PreloaderWithoutCurtains", "scenes/Preloader.json", "\"curtainsTransform\"", "\"curtains\"",
                    "Scene \"Preloader\" cannot be built"},
        // A user-interface template that lacks what a view needs.
        ContentCase{"CounterWithoutItsLabel", "assets/templates/ui/Hud.json", "\"amountText\"", "\"amountLabel\"",
                    "Hud.json", "amountText"},
        ContentCase{"RowWithoutItsBuyButton", "assets/templates/ui/WindowsContainer.json", "\"upgradeButton\"",
                    "\"buyButton\"", "WindowsContainer.json", "upgradeButton"},
        ContentCase{"HudWithoutItsViewList", "assets/templates/ui/Hud.json", "\"type\": \"HudViewList\"",
                    "\"type\": \"CanvasGroup\"", "\"UI.Hud\"", "has no HudViewList component"},
        ContentCase{"ContainerWithoutItsManager", "assets/templates/ui/WindowsContainer.json",
                    "\"type\": \"WindowsManager\"", "\"type\": \"CanvasGroup\"", "\"UI.WindowsContainer\"",
                    "has no WindowsManager component"}),
    TestSupport::CaseName{});

}  // namespace
}  // namespace StartupTests
