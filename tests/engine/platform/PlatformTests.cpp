/*
 * Checks how the platform layer reads the environment and chooses the data directory, and that the
 * random generator repeats. Environment, data directory and generator are process-wide, so
 * variables are changed only through a scope object that restores them, and the directory override
 * is dropped at the end.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/platform/TempDirectory.h"

namespace {

using Engine::Platform;

// Sets environment variables for one scope and puts the old values back.
class ScopedEnvironment {
public:
    // An empty optional unsets the variable, which differs from setting it to an empty string. The
    // old value is copied before the change, because setenv may invalidate the pointer that getenv
    // returned.
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            _saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            Apply(name, value);
        }
    }
    // Variables that did not exist before are unset again, not left behind empty.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    // Old values by name; an empty optional marks a variable that was not set.
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(Platform, LocaleCountryAndLanguageFollowThePosixPrecedence) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        std::string country, language;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. In de_AT.UTF-8@euro the codeset and
    // modifier are cut off, leaving AT and de. A lower-case country is raised, so ca becomes CA.
    // The numeric region 419 is no country, but its language still counts. C, POSIX and no setting
    // at all give en without a country.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "en_US.UTF-8", "US", "en"},
        {"de_AT.UTF-8@euro", "fr_FR", "en_US", "AT", "de"},
        {"", "fr_ca", "en_US", "CA", "fr"},  // empty values do not count
        {std::nullopt, std::nullopt, "C.UTF-8", "", "en"},
        {std::nullopt, std::nullopt, "POSIX", "", "en"},
        {std::nullopt, std::nullopt, "es_419", "", "es"},
        {std::nullopt, std::nullopt, std::nullopt, "", "en"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment env({{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}});
        SCOPED_TRACE(c.lang.value_or("(unset)"));
        EXPECT_EQ(Platform::LocaleCountry(), c.country);
        EXPECT_EQ(Platform::LocaleLanguage(), c.language);
    }
}

TEST(Platform, DataDirectoryDefaultsAndOverride) {
    EngineTests::TempDirectory dir;
    {
        ScopedEnvironment env({{"XDG_DATA_HOME", dir.File("xdg")}, {"HOME", dir.File("home")}});
        // Called inside the scope, so that the default is worked out from the variables just set.
        Platform::SetDataDirectory("");
        EXPECT_EQ(Platform::DataDirectory(), dir.File("xdg") + "/bistro");
        // The directory need not exist beforehand: asking for it creates it.
        EXPECT_TRUE(std::filesystem::is_directory(Platform::DataDirectory()));
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnvironment env({{"XDG_DATA_HOME", "relative"}, {"HOME", dir.File("home")}});
        Platform::SetDataDirectory("");
        EXPECT_EQ(Platform::DataDirectory(), dir.File("home") + "/.local/share/bistro");
    }
    Platform::SetDataDirectory(dir.File("given"));
    EXPECT_EQ(Platform::DataDirectory(), dir.File("given"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("given")));
    // Drops the override before the temporary directory is deleted, or later tests would work on a
    // path that is gone.
    Platform::SetDataDirectory("");
}

TEST(Random, SeedMakesSequencesRepeatAndRangesStayInBounds) {
    Engine::Random::Seed(42);
    int first[8];
    for (int& v : first) v = Engine::Random::Range(0, 1000000);
    Engine::Random::Seed(42);
    // Reseeding with the same number must give the same eight values in the same order.
    for (int v : first) EXPECT_EQ(Engine::Random::Range(0, 1000000), v);

    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // Both ends are included for integers, so five values are possible. In 2000 draws a
        // missing end would point to an excluded bound, not to bad luck.
        const int v = Engine::Random::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawMin |= v == -2;
        sawMax |= v == 2;
        const float f = Engine::Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // A range of one value is valid and returns that value.
    EXPECT_EQ(Engine::Random::Range(3, 3), 3);
}

}  // namespace
