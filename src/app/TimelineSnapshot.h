#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/models/ResourceType.h"
#include "core/models/StatType.h"

namespace Game {
class ILevelSystem;
class IResourcesSystem;
class UpgradesSystem;
}  // namespace Game
namespace Game::Systems::Stage {
class StageSystem;
}
namespace Game::Systems::Chef::Health {
class IChefHealthSystem;
}

namespace App {

// The state of the game that every timeline line carries. The systems are
// looked up once, when the game has started; a system that is not set up is
// left out of the lines.
class TimelineSnapshot {
public:
    void Bind();
    // Stops listening to the systems; the end of the run.
    void Unbind();
    // Adds the state to `line` and starts a new window for the lowest chef
    // health since the line before.
    void Write(nlohmann::ordered_json& line);
    // At the start of every frame and at the end: the chef's lowest health
    // is taken at these moments, as the summary takes it.
    void Poll();

    const Game::Systems::Stage::StageSystem* Stage() const { return _stage; }
    // Guests paid so far; 0 without the stage system.
    int PaidGuests() const;
    // The track levels, in the order of the tracks, into `levels` (reused).
    void ReadUpgradeLevels(std::vector<int>& levels) const;
    const std::string& TrackName(std::size_t index) const { return _tracks[index].second; }

private:
    void WriteStage(nlohmann::ordered_json& line) const;
    void WriteChefHealth(nlohmann::ordered_json& line);
    void OnSoftChanged(int amount);

    const Game::ILevelSystem* _levels = nullptr;
    Game::IResourcesSystem* _resources = nullptr;
    const Game::UpgradesSystem* _upgrades = nullptr;
    const Game::Systems::Stage::StageSystem* _stage = nullptr;
    const Game::Systems::Chef::Health::IChefHealthSystem* _chefHealth = nullptr;
    // Kinds and tracks with their names, so writing a line looks nothing up.
    std::vector<std::pair<Models::ResourceType, std::string>> _resourceKinds;
    std::vector<std::pair<Models::StatType, std::string>> _tracks;
    // Every gain of soft currency, whatever spends it in the same frame.
    long long _softEarned = 0;
    int _soft = 0;
    bool _listensToSoft = false;
    float _lowestHealth = 0.0f;
    float _lowestSincePrevious = 0.0f;
};

}  // namespace App
