/*
 * Checks that settings persist, survive failed writes and damaged files, and follow the data
 * directory. The fixture points the static store at a fresh directory and collects error lines
 * through a log sink. A setter writes the file at once, and Reload plays the part of a restart: it
 * forgets the values in memory, so that the next access reads the file again.
 */
#include "engine/platform/Settings.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempDirectory.h"

namespace {

using Engine::Settings;
using EngineTests::ReadText;
using EngineTests::WriteText;

class SettingsTest : public ::testing::Test {
protected:
    // The directory is set before Reload, so nothing cached from another test is carried over.
    // Only error lines are collected; other levels are ignored.
    void SetUp() override {
        Engine::Platform::SetDataDirectory(_dir.Path());
        Settings::Reload();
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink refers to this fixture and must go before it does. The store is moved off the
    // temporary directory while that still exists, since members are destroyed only after
    // TearDown.
    void TearDown() override {
        Engine::Debug::RemoveSink(_sink);
        Engine::Platform::SetDataDirectory("");
        Settings::Reload();
    }
    std::string SettingsFile() const { return _dir.File("settings.json"); }

    std::vector<std::string> errors;

private:
    EngineTests::TempDirectory _dir;
    int _sink = 0;
};

TEST_F(SettingsTest, ValuesSurviveRestart) {
    Settings::SetString("GeoCountryCode", "DE");
    Settings::SetInt("Volume", -7);
    Settings::SetFloat("Ratio", 0.125f);
    Settings::SetString("Gone", "x");
    Settings::DeleteKey("Gone");
    // No Save is called before this, so whatever is read below has already reached the file.
    Settings::Reload();

    EXPECT_EQ(Settings::GetString("GeoCountryCode"), "DE");
    EXPECT_EQ(Settings::GetInt("Volume"), -7);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Ratio"), 0.125f);
    EXPECT_FALSE(Settings::HasKey("Gone"));
    // A value of another kind reads as the default.
    EXPECT_EQ(Settings::GetInt("GeoCountryCode", 3), 3);
    // The other direction: the stored number -7 is not turned into the text "-7".
    EXPECT_EQ(Settings::GetString("Volume", "d"), "d");

    Settings::DeleteAll();
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("Volume"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsTest, InterruptedWriteKeepsPreviousContent) {
    Settings::SetString("GeoRegionCode", "BY");
    // A crash after the temporary file was partly written, before the rename.
    WriteText(SettingsFile() + ".tmp", "{\"GeoRegionCode\": \"N");
    // The half-written temporary is not read; only the finished file counts.
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("GeoRegionCode"), "BY");

    Settings::SetString("GeoRegionCode", "NW");
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("GeoRegionCode"), "NW");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile() + ".tmp"));

    // A write that cannot finish reports it and leaves the stored file as it was.
    std::filesystem::create_directory(SettingsFile() + ".tmp");
    Settings::SetString("GeoRegionCode", "XX");
    // The directory at the temporary path blocks the write. The new value stays pending in memory,
    // so the Save after the directory is removed can still store it.
    EXPECT_FALSE(Settings::Save());
    ASSERT_FALSE(errors.empty());
    std::filesystem::remove(SettingsFile() + ".tmp");
    EXPECT_TRUE(Settings::Save());  // the pending change is retried
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("GeoRegionCode"), "XX");
    std::filesystem::create_directory(SettingsFile() + ".tmp");
    Settings::SetString("GeoRegionCode", "YY");
    // Reload drops the pending value YY, which never reached the file, so XX returns.
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("GeoRegionCode"), "XX");
}

TEST_F(SettingsTest, CorruptFileIsReportedAndKeptUntilNextChange) {
    const std::string damaged = "{\"Volume\": 3,";
    WriteText(SettingsFile(), damaged);

    // The file was damaged after the reload in SetUp, so this first access is what reads it and
    // logs the single error.
    EXPECT_FALSE(Settings::HasKey("Volume"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("corrupt"), std::string::npos) << errors[0];
    // Nothing has changed, so Save succeeds without writing, and the damaged text stays for
    // someone to rescue.
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(ReadText(SettingsFile()), damaged);

    // The first real change replaces the damaged file with a valid one.
    Settings::SetInt("Volume", 4);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Volume"), 4);
}

TEST_F(SettingsTest, FollowsTheDataDirectory) {
    Settings::SetInt("Where", 1);
    EngineTests::TempDirectory other;
    // No Reload is needed: the store notices the new directory, finds no key there and writes the
    // next value to the new file only.
    Engine::Platform::SetDataDirectory(other.Path());
    EXPECT_FALSE(Settings::HasKey("Where"));
    Settings::SetInt("Where", 2);
    EXPECT_TRUE(std::filesystem::exists(other.File("settings.json")));
    EXPECT_EQ(ReadText(SettingsFile()).find("2"), std::string::npos);
}

// A hostile settings file costs nothing: deep nesting is refused unread,
// and a number no float holds reads as the default.
TEST_F(SettingsTest, HostileFileIsRefusedAndOutOfRangeNumbersReadAsTheDefault) {
    // 100000 levels would risk overflowing the stack of a recursive parser; the store stops at 64.
    WriteText(SettingsFile(), std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_FALSE(Settings::HasKey("Volume"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested deeper than 64 levels"), std::string::npos) << errors[0];
    Settings::SetInt("Volume", 4);
    // The rejected file held 200000 bytes, so a size under 100 shows that it was replaced and not
    // extended.
    EXPECT_LT(ReadText(SettingsFile()).size(), 100u);

    WriteText(SettingsFile(), R"({"Huge": 1e300, "Fine": 2.5})");
    Settings::Reload();
    // 1e300 is a valid double but far above the largest float, about 3.4e38. The default of -1
    // comes back instead of infinity.
    EXPECT_EQ(Settings::GetFloat("Huge", -1.0f), -1.0f);
    EXPECT_EQ(Settings::GetFloat("Fine", -1.0f), 2.5f);
}

}  // namespace
