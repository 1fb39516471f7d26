#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/stage/StageState.h"

namespace Game::Systems::Stage {
class StageSystem;
}

namespace Game::Runner {

// What the runner's summary tells of the stage gameplay, gathered by looking
// at the systems after every frame.
class StageRunTracker {
public:
    struct BossFight {
        int StageIndex = 0;
        std::string BossType;
        std::string Result;
        double GameSeconds = 0.0;
        float BossHealthLeft = 0.0f;
        float SecondsLeft = 0.0f;
    };

    // After every game frame, with the game time at its end.
    void OnFrame(double gameSeconds);
    // Adds the stage fields to the summary; nothing when the stage system
    // is not set up.
    void WriteSummary(nlohmann::ordered_json& summary) const;

    const std::vector<BossFight>& BossFights() const { return _bossFights; }

private:
    void TrackBossFight(const Systems::Stage::StageSystem& stage, double gameSeconds);
    void TrackFirsts(const Systems::Stage::StageSystem& stage, double gameSeconds);

    bool _started = false;
    Game::StageState _lastState = Game::StageState::Guests;
    int _fightStageIndex = 0;
    int _startLevel = 0;
    float _lowestChefHealth = 0.0f;
    std::vector<BossFight> _bossFights;
    std::optional<double> _firstGuestPaid;
    std::optional<double> _firstUpgradeAffordable;
    std::optional<double> _firstBossFight;
    std::optional<double> _firstLevelUp;
};

}  // namespace Game::Runner
