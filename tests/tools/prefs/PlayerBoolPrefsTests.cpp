/*
 * Checks booleans kept as integers in the engine's settings, writing through one side and reading
 * through the other. The fixture gives settings a directory of their own, so values from elsewhere
 * do not affect the results.
 */
#include "tools/prefs/PlayerBoolPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace {

using Velto::Tools::PlayerBoolPrefs;

class PlayerBoolPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart.
        _dir = std::filesystem::temp_directory_path() / ("bistro-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        Engine::Platform::SetDataDirectory(_dir.string());
        Engine::Settings::Reload();
        Engine::Settings::DeleteAll();
    }
    void TearDown() override {
        Engine::Settings::DeleteAll();
        Engine::Settings::Reload();
        std::filesystem::remove_all(_dir);
    }

    std::filesystem::path _dir;
};

TEST_F(PlayerBoolPrefsTest, ReadsOnlyOneAsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        Engine::Settings::SetInt("flag", c.stored);
        // The default is true, so a false for 2 or -1 has to come from the stored value.
        EXPECT_EQ(PlayerBoolPrefs::GetValue("flag", true), c.expected) << c.stored;
    }
}

TEST_F(PlayerBoolPrefsTest, DefaultWhenUnsetAndStoresOneOrZero) {
    EXPECT_TRUE(PlayerBoolPrefs::GetValue("missing", true));
    EXPECT_FALSE(PlayerBoolPrefs::GetValue("missing", false));

    PlayerBoolPrefs::SetValue("sound", true);
    // The fallback of -1 cannot be mistaken for a stored 0 or 1.
    EXPECT_EQ(Engine::Settings::GetInt("sound", -1), 1);
    PlayerBoolPrefs::SetValue("sound", false);
    EXPECT_EQ(Engine::Settings::GetInt("sound", -1), 0);
    EXPECT_FALSE(PlayerBoolPrefs::GetValue("sound", true));
}

}  // namespace
