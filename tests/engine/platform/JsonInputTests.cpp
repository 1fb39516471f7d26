/*
 * Checks the two gates that outside JSON passes: reading the file and parsing its text. InputFile
 * refuses what is not a regular file within the size limit, and JsonInput then applies limits on
 * bytes, nesting and number of values. Both report through an error string, and the tests compare
 * whole messages, so any change of wording shows up here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/json/JsonInput.h"
#include "engine/platform/InputFile.h"
#include "support/BinaryRun.h"

// Outside JSON costs a bounded amount and fails with one message naming the
// file and the position, never with an exception.
namespace {

using Engine::JsonInput;
using Engine::JsonLimits;

// One text and the exact error it should give. The name also becomes the test's name, so it must
// be unique and made of letters, digits or underscores.
struct TextCase {
    const char* name;
    std::string text;
    const char* message;  // empty: accepted
};

// Found by GoogleTest through argument lookup. It prints the short name instead of dumping the
// object's bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class JsonTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(JsonTextTest, IsAcceptedOrRefusedWithItsPosition) {
    const TextCase& c = GetParam();
    std::string error;
    // Bytes, nesting levels and values, in that order. They are kept small so that each limit can
    // be crossed with a short text.
    const JsonLimits limits{1024, 4, 16};
    const auto parsed = JsonInput::Parse(c.text, "doc.json", error, limits);
    if (*c.message == '\0') {
        EXPECT_TRUE(parsed.has_value()) << error;
    } else {
        EXPECT_FALSE(parsed.has_value());
        EXPECT_EQ(error, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextTest,
    testing::Values(
        TextCase{"AtTheDepthLimit", "[[[[1]]]]", ""},
        TextCase{"TooDeep", "[[[\n [[1]]]]]", "doc.json: invalid JSON at line 2, column 3: nested deeper than 4 levels"},
        TextCase{"TooDeepInsideStrings", R"({"[[[[[": [["{{{{"]]})", ""},
        // The array and its sixteen numbers.
        TextCase{"TooManyValues", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]", "doc.json: invalid JSON: more than 16 values"},
        TextCase{"TooLarge", std::string(1025, ' '), "doc.json: invalid JSON: larger than 1024 bytes"},
        TextCase{"NumberOverflow", "{\"a\":\n  1e400}",
                 "doc.json: invalid JSON at line 2, column 7: number overflow parsing '1e400'"},
        TextCase{"Truncated", "{\"a\": [1, 2",
                 "doc.json: invalid JSON at line 1, column 12: syntax error while parsing array - unexpected end of "
                 "input; expected ']'"},
        TextCase{"Empty", "",
                 "doc.json: invalid JSON at line 1, column 1: syntax error while parsing value - unexpected end of "
                 "input; expected '[', '{', or a literal"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(InputFileTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::string dir = TestSupport::MakeTempDir("bistro-input");
    TestSupport::WriteFile(dir + "/ok.json", "{}");
    TestSupport::WriteFile(dir + "/big.json", std::string(2048, ' '));
    // A pipe without a writer blocks an ordinary open, and /dev/zero below has no end, so the kind
    // of file must be settled before reading.
    ASSERT_EQ(::mkfifo((dir + "/pipe.json").c_str(), 0644), 0);
    std::filesystem::create_directory(dir + "/folder.json");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir + "/ok.json", ""},
        {dir + "/big.json", dir + "/big.json: cannot be read: " + dir + "/big.json is larger than 1024 bytes"},
        {dir + "/pipe.json", dir + "/pipe.json: is not a regular file (a pipe, socket or device)"},
        {"/dev/zero", "/dev/zero: is not a regular file (a pipe, socket or device)"},
        {dir + "/folder.json", dir + "/folder.json: is a directory, not a file"},
        {dir + "/missing.json", dir + "/missing.json: cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        const auto text = Engine::InputFile::Read(c.path, 1024, error);
        // Content and message exclude each other: a result is expected exactly when the message is
        // empty, and a success must leave the error string empty.
        EXPECT_EQ(text.has_value(), c.message.empty());
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace
