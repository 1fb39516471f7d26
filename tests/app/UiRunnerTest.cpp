/*
 * Plays the game through its widgets with scripts of timed taps, keys, holds and text, then checks
 * the outcome from several sides. RunScript writes the script, runs the binary headless and loads
 * the summary and the UI dump; Shown and AttackLevelIn read one value from the dump or from a
 * saved profile. The tests compare what the player would see with the state of the game and with
 * what is on disk. Other cases cover the greedy player's use of the upgrades window and script
 * lines that must be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/BinaryRun.h"
#include "support/CaseName.h"

namespace {

using TestSupport::MakeTempDir;
using TestSupport::ReadFile;
using TestSupport::RunBistro;
using TestSupport::WriteFile;

// The summary and the dump are filled only when the exit code is 0. After a failed run both are
// null and at() on them throws, so tests assert the exit code first.
struct ScriptRun {
    TestSupport::BinaryResult result;
    nlohmann::json summary;
    nlohmann::json dump;
};

// A headless run of `seconds` with the script, a summary and a UI dump.
ScriptRun RunScript(const std::string& dir, const std::string& script, int seconds) {
    // A second call with the same directory replaces the script but keeps the data folder, so the
    // saved profile carries over to the next run.
    WriteFile(dir + "/run.txt", script);
    ScriptRun run;
    run.result = RunBistro({"--headless", "--seconds", std::to_string(seconds), "--seed", "5", "--data-dir",
                            dir + "/data", "--script", dir + "/run.txt", "--summary", dir + "/s.json", "--ui-dump",
                            dir + "/ui.json"});
    if (run.result.exitCode == 0) {
        run.summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
        run.dump = nlohmann::json::parse(ReadFile(dir + "/ui.json"));
    }
    return run;
}

// The text the dump shows for the widget at that path; empty when absent.
std::string Shown(const nlohmann::json& dump, const std::string& path) {
    for (const auto& widget : dump.at("widgets")) {
        // The type check keeps get from throwing on widgets whose text is not a string. A widget
        // with empty text gives the same result as an absent one.
        if (widget.at("path") == path && widget.at("text").is_string()) return widget.at("text").get<std::string>();
    }
    return {};
}

// Reads the level from the file itself, where Attack is the entry with StatType 0. If there is no
// such entry the result is -1, which no expected level equals.
int AttackLevelIn(const std::string& file) {
    const auto profile = nlohmann::json::parse(ReadFile(file));
    for (const auto& upgrade : profile.at("Profile").at("Upgrades").at("UpgradeProfiles")) {
        if (upgrade.at("StatType") == 0) return upgrade.at("LevelValue").get<int>();
    }
    return -1;
}

TEST(UiRunner, TapsOpenTheUpgradesWindowBuyThreeLevelsAndCloseIt) {
    const std::string dir = MakeTempDir("bistro-ui-runner");
    const ScriptRun run = RunScript(dir,
                              "0.5 give Soft 5000\n"
                              "1 tap UpgradesButton\n"
                              "2 tap Attack/BuyButton\n"
                              "2.5 tap Attack/BuyButton\n"
                              "3 tap Attack/BuyButton\n"
                              "4 tap UpgradesWindow/Panel/CloseButton\n",
                              6);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
    // Upgrades start at level 1, so three taps on the button end at 4.
    EXPECT_EQ(run.summary.at("upgradeLevels").at("Attack"), 4);
    EXPECT_EQ(run.summary.at("openWindows"), nlohmann::json::array());
    EXPECT_NE(run.result.output.find("Close UpgradesWindow"), std::string::npos);
    // Both the profile and its backup must hold the purchases after the program has ended.
    EXPECT_EQ(AttackLevelIn(dir + "/data/profile/profile.json"), 4);
    EXPECT_EQ(AttackLevelIn(dir + "/data/profile/backup.json"), 4);
    // The HUD text must be the plain integer from the summary, which shows that the labels follow
    // the resources to the end of the run.
    for (const char* resource : {"Soft", "Hard", "Experience"}) {
        EXPECT_EQ(Shown(run.dump, std::string("Hud/SafeArea/Resources/") + resource + "/Value"),
                  std::to_string(run.summary.at("resources").at(resource).get<int>()))
            << resource;
    }
}

TEST(UiRunner, KeyQOpensTheCheatsWindowWhoseGivePageWorksThroughItsWidgets) {
    const std::string dir = MakeTempDir("bistro-ui-runner");
    const ScriptRun run = RunScript(dir,
                              "1 key Q\n"
                              "2 select Resource/Dropdown Hard\n"
                              "2 type Amount/Field 250\n"
                              "3 tap GiveButton\n"
                              "4 hold GiveButton 1\n"
                              "6 tap NoSuchWidget\n",
                              7);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
    EXPECT_EQ(run.summary.at("openWindows"), nlohmann::json::array({"CheatsWindow"}));
    // One tap, then the hold: its own click at release plus about five repeats.
    const int hard = run.summary.at("resources").at("Hard").get<int>();
    // With 250 for each give, the range allows five to seven gives, 1250 to 1750. It is a range
    // because the number of repeats during a one-second hold is not exact.
    EXPECT_GE(hard, 250 * 5);
    EXPECT_LE(hard, 250 * 7);
    // A remainder would mean that a give used another amount than the one typed into the field.
    EXPECT_EQ(hard % 250, 0);
    // A tap on a missing widget is only reported: the run goes on and still ends with status 0.
    EXPECT_NE(run.result.output.find("there is no active widget \"NoSuchWidget\""), std::string::npos);
}

TEST(UiRunner, TheChosenLanguageRewritesTheLabelsAndIsKeptForTheNextStart) {
    // All three runs share this directory, as the last one depends on the language saved by the
    // second.
    const std::string dir = MakeTempDir("bistro-ui-runner");
    const std::string caption = "Hud/SafeArea/BottomPanel/Buttons/UpgradesButton/Caption";
    const ScriptRun english = RunScript(dir, "1 window open Upgrade\n", 2);
    ASSERT_EQ(english.result.exitCode, 0) << english.result.output;
    EXPECT_EQ(Shown(english.dump, caption), "Upgrades");
    EXPECT_EQ(Shown(english.dump, "WindowsContainer/UpgradesWindow/Panel/Rows/Attack/Header"), "Attack");

    // The window opens a second before the language changes, so its labels already exist in
    // English and have to be rewritten in place.
    const ScriptRun german = RunScript(dir, "1 window open Upgrade\n2 language de\n", 3);
    ASSERT_EQ(german.result.exitCode, 0) << german.result.output;
    EXPECT_EQ(Shown(german.dump, caption), "Verbessern");
    EXPECT_EQ(Shown(german.dump, "WindowsContainer/UpgradesWindow/Panel/Title"), "Koch verbessern");

    // This script has no language command, so German labels can come only from the saved choice.
    const ScriptRun again = RunScript(dir, "1 window open Upgrade\n", 2);
    ASSERT_EQ(again.result.exitCode, 0) << again.result.output;
    EXPECT_EQ(Shown(again.dump, caption), "Verbessern");
    EXPECT_EQ(Shown(again.dump, "WindowsContainer/UpgradesWindow/Panel/Rows/Attack/Header"), "Angriff");
}

// A few minutes played only by tapping: upgrades bought in the window, the
// window closed, the first boss fight given up from the HUD and called again.
TEST(UiRunner, AFewMinutesPlayedOnlyThroughTaps) {
    const std::string dir = MakeTempDir("bistro-ui-runner");
    std::string script = "1 tap UpgradesButton\n";
    // From 15 to 120 in steps of 5 gives 22 rounds, each with a tap for Attack and half a second
    // later one for Speed. Level 3 needs just two purchases, so the checks below leave room for
    // taps that buy nothing.
    for (int t = 15; t <= 120; t += 5) {
        script += std::to_string(t) + " tap Attack/BuyButton\n";
        script += std::to_string(t) + ".5 tap Speed/BuyButton\n";
    }
    // The order matters: the window closes before the HUD buttons are used, GiveUpButton has to
    // fall within the first fight, and BossButton can call the boss again only after that fight is
    // over.
    script += "125 tap UpgradesWindow/Panel/CloseButton\n138 tap GiveUpButton\n145 tap BossButton\n";
    const ScriptRun run = RunScript(dir, script, 240);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
    EXPECT_GE(run.summary.at("upgradeLevels").at("Attack").get<int>(), 3);
    EXPECT_GE(run.summary.at("upgradeLevels").at("Speed").get<int>(), 3);
    // No tap goes to Health, so it must still be at its first level.
    EXPECT_EQ(run.summary.at("upgradeLevels").at("Health"), 1);
    const auto& fights = run.summary.at("bossFights");
    ASSERT_EQ(fights.size(), 2u) << fights.dump(1);
    // Giving up is recorded as Cancel and leaves the stage as it was; the victory in the second
    // fight accounts for the stage index of 1.
    EXPECT_EQ(fights[0].at("result"), "Cancel");
    EXPECT_EQ(fights[1].at("result"), "Victory");
    EXPECT_EQ(run.summary.at("stageIndex"), 1);
    EXPECT_EQ(run.summary.at("openWindows"), nlohmann::json::array());
    EXPECT_EQ(Shown(run.dump, "Hud/SafeArea/Resources/Soft/Value"),
              std::to_string(run.summary.at("resources").at("Soft").get<int>()));
}

// It opens the window when its coins may buy something and closes it again
// when nothing more is affordable, so the restaurant stays in view.
TEST(UiRunner, TheGreedyPlayerBuysThroughTheUpgradesWindowAndClosesIt) {
    const std::string dir = MakeTempDir("bistro-ui-runner");
    const auto result = RunBistro({"--headless", "--seconds", "90", "--seed", "2", "--player", "greedy", "--data-dir",
                                   dir + "/data", "--summary", dir + "/s.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    int bought = 0;
    // Each stat starts at level 1, so level minus 1 is the number of its purchases; levels of 3, 2
    // and 1 would make 3.
    for (const auto& [stat, level] : summary.at("upgradeLevels").items()) bought += level.get<int>() - 1;
    EXPECT_GE(bought, 3);
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        // Counts the places where the text occurs in the program's output, moving on by one
        // character after each match.
        for (auto at = result.output.find(text); at != std::string::npos; at = result.output.find(text, at + 1)) ++n;
        return n;
    };
    const std::size_t opened = count("Open UpgradesWindow");
    EXPECT_GE(opened, 2u) << result.output;
    // The run may end with the window still open, so there can be one close fewer than there are
    // opens.
    EXPECT_GE(count("Close UpgradesWindow") + 1, opened);
    // Each opening buys at least once, so it never opens and closes for nothing.
    EXPECT_LE(opened, static_cast<std::size_t>(bought) + 1);
}

struct BadUiLine {
    const char* name;
    const char* script;
    const char* message;
};
void PrintTo(const BadUiLine& c, std::ostream* os) { *os << c.name; }

class UiRunnerRejects : public testing::TestWithParam<BadUiLine> {};

// A line that cannot be understood ends the program with status 2, unlike a well-formed tap on a
// widget that does not exist, which leaves the status at 0.
TEST_P(UiRunnerRejects, TheLineWithStatusTwo) {
    const std::string dir = MakeTempDir("bistro-ui-runner");
    WriteFile(dir + "/bad.txt", GetParam().script);
    const auto result = RunBistro({"--headless", "--data-dir", dir + "/data", "--script", dir + "/bad.txt"});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("script line 2"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
}

// Some cases sit close to valid input. "window Upgrade" names a window but lacks the verb, a hold
// of 0 is refused because the time must be above zero, and in "type Amount" the single word counts
// as the widget, which leaves no text. A language written as a path is refused as an unknown
// language.
INSTANTIATE_TEST_SUITE_P(
    Lines, UiRunnerRejects,
    testing::Values(BadUiLine{"UnknownWindowType", "1 key Q\n2 window open Shop\n", "unknown window type \"Shop\""},
                    BadUiLine{"WindowTypeUnknown", "1 key Q\n2 window open Unknown\n", "unknown window type"},
                    BadUiLine{"WindowWithoutVerb", "1 key Q\n2 window Upgrade\n", "window open <WindowType>"},
                    BadUiLine{"UnknownLanguage", "1 key Q\n2 language xx\n", "unknown language \"xx\""},
                    BadUiLine{"LanguagePath", "1 key Q\n2 language ../config\n", "unknown language"},
                    BadUiLine{"HoldWithoutSeconds", "1 key Q\n2 hold GiveButton\n", "hold <widget> <seconds>"},
                    BadUiLine{"HoldForNoTime", "1 key Q\n2 hold GiveButton 0\n", "positive number of seconds"},
                    BadUiLine{"TapWithoutWidget", "1 key Q\n2 tap\n", "tap <widget>"},
                    BadUiLine{"TypeWithoutText", "1 key Q\n2 type Amount\n", "type <widget> <text>"}),
    TestSupport::CaseName());

}  // namespace
