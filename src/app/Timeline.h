#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TimelineSnapshot.h"
#include "core/signals/LevelSignals.h"
#include "core/signals/ResourceSignals.h"

namespace Game::Signals {
class ISignalBus;
}

namespace App {

class HeadlessRunner;

// The run as JSON lines (--timeline): the game's state every `every`
// seconds of game time and at every event worth seeing, and a last line
// with the state the summary reports. Events arrive through the signal bus;
// purchases are seen through the upgrade levels after the frame that paid.
class Timeline {
public:
    // Null with `error` set when the file cannot be created.
    static std::unique_ptr<Timeline> Open(const std::string& path, double every, std::string& error);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Follows the runner's frames and writes the last line when it ends.
    void Attach(HeadlessRunner& runner);

    // The start of a frame at `gameSeconds` of game time.
    void OnFrame(double gameSeconds);
    // Writes the last line and closes the file; false when writing failed.
    bool Finish(double gameSeconds);

private:
    Timeline(std::FILE* file, std::string path, double every);

    void Begin();
    void WriteLine(std::string_view event, nlohmann::ordered_json fields);
    void CheckUpgrades();
    void OnLevelIncreased(const Game::Signals::LevelSignals::LevelIncreased& signal);
    void OnResourceSubtracted(const Game::Signals::ResourceSignals::Subtracted& signal);

    std::FILE* _file;
    std::string _path;
    double _every;
    TimelineSnapshot _snapshot;
    Game::Signals::ISignalBus* _signalBus = nullptr;
    bool _begun = false;
    double _now = 0.0;
    long long _samplesWritten = 0;
    // A payment was seen: the next frame compares the upgrade levels.
    bool _upgradeCheckDue = false;
    double _paidAt = 0.0;
    std::vector<int> _upgradeLevels;
    std::vector<int> _scratchLevels;
};

}  // namespace App
