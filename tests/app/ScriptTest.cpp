/*
 * Checks how script text turns into timed commands and how those are handed out. Each bad line is
 * parsed behind two good ones, and Parse must return no script and an error with the line number
 * and the reason. The last test parses a script with comments and blank lines, then drains it
 * through TakeDue with rising times until Finished is true.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "support/CaseName.h"

namespace {

App::ScriptCommands Commands() {
    return App::ScriptCommands::Standard({});
}

struct BadLine {
    const char* name;
    const char* text;
    const char* expected;  // part of the message
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class ScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRejects, NamesTheLine) {
    std::string error;
    const auto script = App::Script::Parse(std::string("# header\n1 pause\n") + GetParam().text, Commands(), error);
    EXPECT_FALSE(script.has_value());
    EXPECT_NE(error.find("script line 3"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(BadLines, ScriptRejects,
                         ::testing::Values(BadLine{"WordForTime", "abc pause", "not a time"},
                                           BadLine{"NegativeTime", "-1 pause", "not a time"},
                                           BadLine{"NoCommand", "5", "command is missing"},
                                           BadLine{"UnknownCommand", "5 dance", "unknown command \"dance\""},
                                           BadLine{"ExtraArgument", "5 pause now", "expected \"pause\""},
                                           BadLine{"KeyWithoutName", "5 key", "key <Name>"},
                                           BadLine{"UnknownKey", "5 key NoSuchKey", "unknown key"},
                                           BadLine{"NanTime", "nan quit", "not a time"}),
                         TestSupport::CaseName{});

TEST(Script, SortsByTimeKeepingFileOrderAndSkipsComments) {
    std::string error;
    auto script = App::Script::Parse("\n# c\n5 resume  # back\n2 pause\n5 quit\n  \n", Commands(), error);
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->Lines().size(), 3u);
    EXPECT_EQ(script->Lines()[0].command, "pause");
    EXPECT_EQ(script->Lines()[1].command, "resume");
    EXPECT_EQ(script->Lines()[2].command, "quit");

    // A line is due once its time is reached: 1.9 yields nothing, 2.0 the pause, and 10.0 both
    // lines at 5 but not the pause again.
    EXPECT_TRUE(script->TakeDue(1.9).empty());
    EXPECT_EQ(script->TakeDue(2.0).size(), 1u);
    EXPECT_EQ(script->TakeDue(10.0).size(), 2u);
    EXPECT_TRUE(script->Finished());
}

}  // namespace
