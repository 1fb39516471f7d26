/*
 * Checks the shipped balance from disk to model: the documents in content/config must load without
 * a problem, and the BalanceModel built on the prepared registry must have the expected sizes. The
 * second test runs one set of documents through the loader three times, changing it in place
 * between loads, to show that parsed values meet the same checks as text.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "balance/BalanceFixtures.h"
#include "balance/BalanceModel.h"
#include "balance/schema/BalanceLoader.h"
#include "balance/schema/ConfigDocuments.h"

namespace {

TEST(DefaultBalanceTest, ShippedBalanceLoadsWithoutProblems) {
    const auto dir = BalanceTests::SourceDir() / "content/config";
    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory(dir.string());
    EXPECT_TRUE(report.Success) << testing::PrintToString(report.Problems);

    BalanceTests::PrepareRegistry(dir.string());
    EXPECT_TRUE(Game::ConfigClient::DataManager().Problems().empty());
    const Game::BalanceModel model;
    EXPECT_GE(model.StageList.size(), 10u);
    EXPECT_EQ(model.StageBossViewMap.size(), 2u);
    EXPECT_EQ(model.UpgradeDatas.size(), 6u);
    EXPECT_GE(model.LevelMilestones.size(), 2u);
    EXPECT_EQ(model.ResourceDatas.size(), 7u);
    EXPECT_NE(model.GetChefHealthStepView(0.0f), nullptr);
    EXPECT_NE(model.GetChefHealthStepView(1.0f), nullptr);
    // PrepareRegistry fills static state, so it is cleared for the tests that follow in this
    // process.
    BalanceTests::ResetConfig();
}

// A document handed over already parsed is read from its value, not its text,
// and still checked like one read from disk.
TEST(DefaultBalanceTest, ParsedDocumentsAreCheckedLikeTheirTexts) {
    std::vector<std::string> problems;
    Game::ConfigDocuments documents =
        Game::ConfigDocuments::ReadDirectory((BalanceTests::SourceDir() / "content/config").string(), problems);
    ASSERT_TRUE(problems.empty());
    // This count, taken from the text load, is what the parsed load has to match.
    const std::size_t records = Game::BalanceLoader::Load(documents).Data->OfKind("ResourceView").size();
    for (Game::ConfigDocument& document : documents.Documents) {
        document.Parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(document.Text));
        // This is not valid JSON, so a loader that still read Text would fail the next load.
        document.Text = "not read";
    }
    const Game::BalanceLoadReport clean = Game::BalanceLoader::Load(documents);
    EXPECT_TRUE(clean.Success) << testing::PrintToString(clean.Problems);
    EXPECT_EQ(clean.Data->OfKind("ResourceView").size(), records);

    for (Game::ConfigDocument& document : documents.Documents) {
        if (document.Kind != "ResourceView") continue;
        // The parsed value is shared and const, so the change is made on a copy that then takes
        // its place.
        nlohmann::json broken = *document.Parsed;
        broken[0]["type"] = "soft";
        document.Parsed = std::make_shared<const nlohmann::json>(std::move(broken));
    }
    const Game::BalanceLoadReport bad = Game::BalanceLoader::Load(documents);
    EXPECT_FALSE(bad.Success);
    ASSERT_FALSE(bad.Problems.empty());
    EXPECT_NE(bad.Problems.front().find("ResourceView.json"), std::string::npos) << bad.Problems.front();
    EXPECT_NE(bad.Problems.front().find("type"), std::string::npos) << bad.Problems.front();
}

}  // namespace
