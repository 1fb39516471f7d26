#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "profile/controller/ProfileController.h"
#include "profile/json/JsonDocumentParser.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

// A profile another tool has re-formatted is still the player's profile.
namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::JsonDocumentParser;
using Velto::Profile::ProfileController;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Every "key": becomes "key" : (as many pretty-printers write it).
std::string SpacedColons(std::string text) { return ReplaceAll(std::move(text), "\":", "\" :"); }

std::string TabsAndCrlf(std::string text) {
    text = ReplaceAll(std::move(text), "\n", "\r\n");
    text = ReplaceAll(std::move(text), "  ", "\t");
    text = ReplaceAll(std::move(text), "\":", "\"\t:\t");
    text = ReplaceAll(std::move(text), ",", "\r\n\t,");
    text = ReplaceAll(std::move(text), "{", "{\r\n");
    return text;
}

struct FormatCase {
    const char* name;
    std::function<std::string()> text;
    bool spelledAsItWas;  // the unclaimed section "Foo" keeps its own spelling
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class FormattedProfileTest : public testing::TestWithParam<FormatCase>, protected ProfileTestBed {};

// Main and backup hold the same re-formatted text: it is read, every section
// keeps its values, and the next save writes them back.
TEST_P(FormattedProfileTest, IsReadAndKeptThroughASave) {
    const FormatCase& c = GetParam();
    const std::string text = c.text();
    const Json original = Json::parse(text);
    WriteText(dir.MainFile(), text);
    WriteText(dir.BackupFile(), text);

    auto controller = StartController();
    EXPECT_FALSE(log.Contains("create a new one")) << log.All();
    EXPECT_FALSE(log.HasErrors()) << log.All();
    EXPECT_EQ(controller->ProfileData()->Version, original["Version"].get<std::int64_t>());
    auto levels = controller->CreateProfileManager<LevelsManager>();
    EXPECT_EQ(levels->Profile()->Level, original["Profile"]["Levels"]["Level"].get<int>());
    controller->Save();

    const Json saved = Json::parse(ReadText(dir.MainFile()));
    EXPECT_EQ(saved["Version"], original["Version"].get<std::int64_t>() + 1);
    EXPECT_EQ(saved["GameTime"], original["GameTime"]);
    for (const auto& [name, section] : original["Profile"].items()) {
        EXPECT_EQ(nlohmann::json::parse(saved["Profile"][name].dump()), nlohmann::json::parse(section.dump()))
            << name;
    }
    if (c.spelledAsItWas) {
        // The unclaimed section is still written as it was spelled, only compacted.
        EXPECT_NE(ReadText(dir.MainFile()).find(R"("Foo":{"z":1,"a":[true,null,{"deep":"välue","n":-0.125}],"m":2.50,)"),
                  std::string::npos)
            << ReadText(dir.MainFile());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormattedProfileTest,
    testing::Values(
        FormatCase{"SpacedColons", [] { return SpacedColons(ReadFixture("other-program.json")); }, true},
        FormatCase{"TabsAndCrlf", [] { return TabsAndCrlf(ReadFixture("other-program.json")); }, true},
        FormatCase{"OneSpacedKeyNearTheEnd",
                   [] { return ReplaceAll(ReadFixture("valid-backup.json"), "\"GameTime\":", "\"GameTime\" :"); },
                   false},
        FormatCase{"SpacedKeyInsideASection",
                   [] { return ReplaceAll(ReadFixture("valid-backup.json"), "\"Level\":", "\"Level\"  :  "); }, false},
        FormatCase{"ByteOrderMark", [] { return "\xEF\xBB\xBF" + SpacedColons(ReadFixture("other-program.json")); },
                   true},
        // A name met twice can't be mapped to one text: the section is kept
        // from the value the parser kept.
        FormatCase{"DuplicateSection",
                   [] { return ReplaceAll(ReadFixture("other-program.json"), "\"Levels\"", "\"Foo\": 1, \"Levels\""); },
                   false}),
    TestSupport::CaseName{});

// The scanner meets every prefix of a formatted document (as a file cut off
// on disk would be, had it parsed) without reading past the end.
TEST(ProfileMemberTextsTest, EveryPrefixIsScannedWithinItsBounds) {
    const std::string text = TabsAndCrlf(ReadFixture("other-program.json"));
    // Cut before the closing brace, the document is incomplete.
    for (std::size_t length = 0; length <= text.rfind('}'); ++length) {
        const std::string prefix = text.substr(0, length);
        // A heap copy of exactly that length, so a sanitizer sees any over-read.
        const auto copy = std::make_unique<char[]>(length);
        std::copy(prefix.begin(), prefix.end(), copy.get());
        const auto texts = JsonDocumentParser::MemberTexts(std::string_view(copy.get(), length), "Profile");
        EXPECT_TRUE(texts.empty()) << length;
    }
    const auto texts = JsonDocumentParser::MemberTexts(text, "Profile");
    EXPECT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts.at("Levels"), R"({"Level":12})");
}

}  // namespace
}  // namespace ProfileTests
