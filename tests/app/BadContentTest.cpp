/*
 * Runs the whole program once for each pairing of a content file with a kind of damage: nine files
 * by five damages, 45 cases. AllCases builds the pairs; each test copies the content into a
 * temporary directory, spoils one file there and checks the exit status, the message and the
 * absence of a summary.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

// Every file of the content is outside input: whatever is wrong with any of
// them, the start-up stops at once with status 3 and one message that names
// the file and the cause.
namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    const char* cause;  // part of the message
    void (*apply)(const std::string& path);
};

// Causes are matched as substrings. 1e400 exceeds the double range of about 1.8e308, 5u << 20
// makes 5,242,880 spaces, and the pipe has no writer, so a plain blocking open for reading would
// hang.
const Damage kDamages[] = {
    {"DeepNesting", "nested deeper than 64 levels",
     [](const std::string& p) { TestSupport::WriteFile(p, std::string(100000, '[')); }},
    {"NumberOverflow", "number overflow parsing '1e400'",
     [](const std::string& p) { TestSupport::WriteFile(p, "[1e400]"); }},
    {"Pipe", "is not a regular file", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"Directory", "is a directory, not a file", [](const std::string& p) { fs::create_directory(p); }},
    {"FiveMegabytes", "larger than", [](const std::string& p) { TestSupport::WriteFile(p, std::string(5u << 20, ' ')); }},
};

const char* const kFiles[] = {
    "config/RangeInt.json",         "scenes/Preloader.json",       "scenes/Main.json",
    "assets/catalog.json",          "assets/templates/views/Dish.json", "assets/effects/Poof.json",
    "assets/animators/Sumo.json",  "assets/atlases/Hud.json",     "localization/en.json",
};

struct BadContent {
    std::string name;
    std::string file;
    Damage damage;
};

// googletest finds this function by its name and prints the case name instead of the parameter's
// raw bytes.
void PrintTo(const BadContent& c, std::ostream* out) { *out << c.name; }

std::vector<BadContent> AllCases() {
    std::vector<BadContent> cases;
    for (const char* file : kFiles) {
        std::string name;
        for (const char c : std::string(file)) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        for (const Damage& damage : kDamages) cases.push_back({name + "_" + damage.name, file, damage});
    }
    return cases;
}

class BadContentTest : public testing::TestWithParam<BadContent> {};

TEST_P(BadContentTest, StopsWithStatusThreeNamingTheFileAndCause) {
    const BadContent& c = GetParam();
    const std::string dir = TestSupport::MakeTempDir("bistro-content");
    const std::string content = dir + "/content";
    fs::copy(TestSupport::SourceDir() + "/content", content, fs::copy_options::recursive);
    const std::string path = content + "/" + c.file;
    // The good file must go first: mkfifo and create_directory do not replace an existing file.
    fs::remove(path);
    c.damage.apply(path);
    const auto result = TestSupport::RunBistro(
        {"--headless", "--seconds", "5", "--data-dir", dir + "/data", "--content", content, "--summary", dir + "/s.json"});
    EXPECT_EQ(result.exitCode, 3) << result.output;
    // The colon after the full path ties the message to the damaged file.
    EXPECT_NE(result.output.find(path + ": "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(c.damage.cause), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("not finished after"), std::string::npos) << "stopped at once\n" << result.output;
    // The run must stop before it writes its summary.
    EXPECT_FALSE(fs::exists(dir + "/s.json"));
}

INSTANTIATE_TEST_SUITE_P(Files, BadContentTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<BadContent>& info) { return info.param.name; });

}  // namespace
