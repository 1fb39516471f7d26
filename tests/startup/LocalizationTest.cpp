/*
 * Checks how the game picks its language and where its texts come from, using real files in a
 * temporary content folder. A test calls Choose to fix the stored setting and the locale, then
 * initializes either LocalizationManager alone or, through LocalizationInitializer, also the
 * ConfigClient and time formatter that take their texts from it. Language, settings, directories
 * and the environment are shared by the whole process, so the fixture saves or resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "balance/remote/ConfigClient.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "startup/LocalizationInitializer.h"
#include "support/BinaryRun.h"
#include "support/CaseName.h"
#include "tools/localization/LocalizationManager.h"
#include "tools/time/TimeFormatter.h"

namespace StartupTests {
namespace {

using Velto::Tools::Localization::LocalizationManager;

// A content root with three languages and a data directory for the setting.
class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        _root = TestSupport::MakeTempDir("bistro-localization");
        // English leaves out Time/H and gives "Broken" a number, so both the missing and the
        // unusable text can be tested. German and Hebrew hold just the greeting.
        TestSupport::WriteFile(_root + "/content/localization/en.json",
                               R"({"Time/S": "sec", "Time/M": "min", "Greeting": "Hello", "Broken": 5})");
        TestSupport::WriteFile(_root + "/content/localization/de.json", R"({"Greeting": "Hallo"})");
        TestSupport::WriteFile(_root + "/content/localization/he.json", R"({"Greeting": "שלום"})");
        Engine::Platform::SetContentDirectory(_root + "/content");
        Engine::Platform::SetDataDirectory(_root + "/data");
        // Settings are reloaded after the data directory has moved, so that values loaded from
        // another directory do not reach the test.
        Engine::Settings::Reload();
        if (const char* locale = std::getenv("LC_ALL")) _savedLocale = locale;
        Engine::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Debug::SetConsoleEnabled(true);
        // An empty saved value stands for a variable that was not set, so it is removed again
        // instead of being set to an empty string.
        if (_savedLocale.empty()) unsetenv("LC_ALL");
        else setenv("LC_ALL", _savedLocale.c_str(), 1);
        Engine::Settings::DeleteAll();
        LocalizationManager::ResetForTests();
        Game::ConfigClient::ResetForTests();
        Velto::Tools::Time::TimeFormatter::RestoreDefaultUnits();
        // The folder goes last, once settings and localization have been reset.
        std::filesystem::remove_all(_root);
    }
    // Call this before Init, which reads both sources. An empty setting deletes the key, so the
    // case is "never chosen" rather than "chosen as empty"; the final 1 makes setenv replace a
    // locale that is already there.
    void Choose(const std::string& setting, const char* locale) {
        if (setting.empty()) Engine::Settings::DeleteKey(LocalizationManager::LanguageSettingKey);
        else Engine::Settings::SetString(LocalizationManager::LanguageSettingKey, setting);
        setenv("LC_ALL", locale, 1);
    }

    std::string _root;
    std::string _savedLocale;
};

struct LanguageCase {
    const char* name;
    std::string setting;
    const char* locale;
    std::string expected;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguageChoice : public Localization, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoice, TakesTheSettingThenTheLocaleThenEnglish) {
    Choose(GetParam().setting, GetParam().locale);
    ASSERT_TRUE(LocalizationManager::Init(LocalizationManager::DefaultDirectory()));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), GetParam().expected);
}

// de_DE.UTF-8 is reduced to its language part, "de". The path-like setting does lead to an
// existing file when joined to the folder, so a check for the file alone would accept it and give
// "de"; the name itself has to be refused.
INSTANTIATE_TEST_SUITE_P(SettingAndLocale, LanguageChoice,
                         ::testing::Values(LanguageCase{"SettingWins", "de", "fr_FR.UTF-8", "de"},
                                           LanguageCase{"UnknownSettingGivesLocale", "xx", "de_DE.UTF-8", "de"},
                                           LanguageCase{"UnknownLocaleGivesEnglish", "", "fr_FR.UTF-8", "en"},
                                           // A setting that looks like a path never leaves the folder.
                                           LanguageCase{"PathLikeSettingGivesEnglish", "../localization/de", "C",
                                                        "en"}),
                         TestSupport::CaseName{});

TEST_F(Localization, ConfigTextsAndTimeUnitsComeFromTheLanguageFileOrShowTheKey) {
    Choose("", "C");
    Game::LocalizationInitializer::Init();

    EXPECT_EQ(Game::ConfigClient::Localize("Greeting"), "Hello");
    EXPECT_EQ(Game::ConfigClient::Localize("No/Such/Term"), "No/Such/Term");
    // A value that is not text is reported and left out.
    EXPECT_EQ(Game::ConfigClient::Localize("Broken"), "Broken");
    using std::chrono::duration;
    // 65 seconds split into 1 minute and 5 seconds, joined with the "min" and "sec" of the English
    // file. This shows that the initializer passed the units on to the formatter.
    EXPECT_EQ(Velto::Tools::Time::TimeFormatter::FormatLongTime(duration<double>(65.0)), "1min 5sec");
    // Time/H has no text: its key stands in.
    EXPECT_EQ(Velto::Tools::Time::TimeFormatter::GetLocalizationForHours(), "Time/H");
}

// The order is reversed letter by letter, not byte by byte: each Hebrew letter takes two bytes in
// UTF-8, and reversing bytes would break the text. Without the request the stored logical order
// comes back unchanged.
TEST_F(Localization, RightToLeftTextIsPutInVisualOrderOnRequest) {
    Choose("he", "C");
    ASSERT_TRUE(LocalizationManager::Init(LocalizationManager::DefaultDirectory()));
    EXPECT_EQ(LocalizationManager::GetTranslation("Greeting", true), "םולש");
    EXPECT_EQ(LocalizationManager::GetTranslation("Greeting", false), "שלום");
}

TEST_F(Localization, ASwitchedLanguageIsStoredAndAnnouncedThroughTheConfigClient) {
    Choose("", "C");
    Game::LocalizationInitializer::Init();
    std::vector<std::string> announced;
    Game::ConfigClient::LanguageChangedEvent().Add([&](const std::string& code) { announced.push_back(code); });

    EXPECT_TRUE(LocalizationManager::SetLanguage("de"));
    EXPECT_EQ(Game::ConfigClient::Localize("Greeting"), "Hallo");
    EXPECT_EQ(Engine::Settings::GetString(LocalizationManager::LanguageSettingKey), "de");
    // A refused switch must leave everything as it was: the language stays "de", the greeting
    // stays German and nothing is announced, so the list ends with the one entry from the switch
    // that succeeded.
    EXPECT_FALSE(LocalizationManager::SetLanguage("fr")) << "no file";
    EXPECT_FALSE(LocalizationManager::SetLanguage("../de")) << "not a language name";
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "de");
    EXPECT_EQ(Game::ConfigClient::Localize("Greeting"), "Hallo");
    EXPECT_EQ(announced, std::vector<std::string>{"de"});
}

}  // namespace
}  // namespace StartupTests
