#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TimelineSnapshot.h"
#include "core/signals/LevelSignals.h"
#include "core/signals/ResourceSignals.h"
#include "gameplay/signals/WavesSignals.h"

namespace Game::Signals {
class ISignalBus;
}

namespace App {

class HeadlessRunner;

// The run as JSON lines (--timeline): the game's state every `every`
// seconds of game time and at every event worth seeing, and a last line
// with the state the summary reports. Level-ups and boss fights arrive
// through the signal bus and are written at once; a purchase is seen through
// the upgrade levels after its payment, a paid guest through the reward
// controller's count at the next frame. Each event carries the game time
// of the frame in which it happened.
class Timeline {
public:
    // Null with `error` set when the file cannot be created.
    static std::unique_ptr<Timeline> Open(const std::string& path, double every, std::string& error);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Follows the runner's frames and clock and writes the last line when it ends.
    void Attach(HeadlessRunner& runner);

    // The start of a frame at `gameSeconds` of game time.
    void OnFrame(double gameSeconds);
    // Writes the last line and closes the file; false when writing failed.
    bool Finish(double gameSeconds);

private:
    Timeline(std::FILE* file, std::string path, double every);

    void Begin();
    void Subscribe();
    // The runner's clock: the time of the frame under way.
    double Now() const { return _clock ? _clock() : _frameSeconds; }
    void WriteLine(double gameSeconds, std::string_view event, nlohmann::ordered_json fields);
    // Starts the frame at `gameSeconds` unless it is under way already; so
    // the lines keep their order whichever frame listener runs first.
    void StartFrame(double gameSeconds);
    void CatchUp();
    void CheckPaidGuests();
    void CheckUpgrades();
    void OnLevelIncreased(const Game::Signals::LevelSignals::LevelIncreased& signal);
    void OnResourceSubtracted(const Game::Signals::ResourceSignals::Subtracted& signal);
    void OnStageStateChanged(const Game::Signals::WavesSignals::StageStateChangedSignal& signal);

    std::FILE* _file;
    std::string _path;
    double _every;
    TimelineSnapshot _snapshot;
    Game::Signals::ISignalBus* _signalBus = nullptr;
    std::function<double()> _clock;
    bool _begun = false;
    // The start of the frame now under way, and of the one before it.
    double _frameSeconds = 0.0;
    double _previousFrameSeconds = 0.0;
    long long _samplesWritten = 0;
    int _paidGuests = 0;
    Game::StageState _stageState = Game::StageState::Guests;
    int _fightStageIndex = 0;
    // A payment was seen: the next frame compares the upgrade levels.
    bool _upgradeCheckDue = false;
    double _paidAt = 0.0;
    std::vector<int> _upgradeLevels;
    std::vector<int> _scratchLevels;
};

}  // namespace App
