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

namespace App {

// The state of the game that every timeline line carries. The systems are
// looked up once, when the game has started; a system that is not set up is
// left out of the lines.
class TimelineSnapshot {
public:
    void Bind();
    void Write(nlohmann::ordered_json& line) const;

    // The track levels, in the order of the tracks, into `levels` (reused).
    void ReadUpgradeLevels(std::vector<int>& levels) const;
    const std::string& TrackName(std::size_t index) const { return _tracks[index].second; }

private:
    const Game::ILevelSystem* _levels = nullptr;
    const Game::IResourcesSystem* _resources = nullptr;
    const Game::UpgradesSystem* _upgrades = nullptr;
    // Kinds and tracks with their names, so writing a line looks nothing up.
    std::vector<std::pair<Models::ResourceType, std::string>> _resourceKinds;
    std::vector<std::pair<Models::StatType, std::string>> _tracks;
};

}  // namespace App
