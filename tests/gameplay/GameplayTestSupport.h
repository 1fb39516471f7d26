#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "balance/BalanceFixtures.h"
#include "core/models/StatType.h"
#include "economy/stats/IStatsSystem.h"
#include "engine/time/Time.h"
#include "gameplay/stage/IStageInfo.h"

namespace GameplayTests {

// Stats set by the test; a stat never set reads 0.
class FakeStats final : public Game::IStatsSystem {
public:
    std::map<Models::StatType, float> values;
    void AddStatValue(Models::StatType type, float value) override { values[type] += value; }
    void SubtractStatValue(Models::StatType type, float value) override { values[type] -= value; }
    float GetStatValue(Models::StatType type) override { return values[type]; }
};

class FakeStageInfo final : public Game::Systems::Stage::IStageInfo {
public:
    int index = 0;
    int CurrentStageIndex() const override { return index; }
};

// One frame of `delta` seconds of game time, as the frame loop starts it.
inline void AdvanceFrame(float delta) {
    static double clock = 0.0;
    clock += delta;
    Engine::Time::BeginFrame(delta, clock);
}

// The minimal valid balance with the documents of tests/gameplay/fixtures/<name> over it, in the registry.
inline void PrepareBalance(const std::string& overlay) {
    namespace fs = std::filesystem;
    const std::string dir = BalanceTests::ConfigDirWith("");
    if (!overlay.empty()) {
        fs::copy(BalanceTests::SourceDir() / "tests/gameplay/fixtures" / overlay, dir,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    BalanceTests::PrepareRegistry(dir);
}

}  // namespace GameplayTests
