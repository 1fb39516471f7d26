#include <gtest/gtest.h>

#include "balance/BalanceFixtures.h"
#include "balance/BalanceModel.h"
#include "balance/schema/BalanceLoader.h"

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
    BalanceTests::ResetConfig();
}

}  // namespace
