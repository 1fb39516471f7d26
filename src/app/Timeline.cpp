#include "app/Timeline.h"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "app/HeadlessRunner.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "engine/platform/Debug.h"
#include "engine/platform/OutputFile.h"

namespace App {

namespace {

using Game::Signals::LevelSignals;
using Game::Signals::ResourceSignals;

// Frame times are sums of 1/fps steps; a line due at 5 s is due at 4.9999999.
constexpr double DueSlack = 1e-6;

double Rounded(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

std::unique_ptr<Timeline> Timeline::Open(const std::string& path, double every, std::string& error) {
    // Never renamed or truncated blindly: a pipe or terminal is written as it is.
    std::string why;
    const int fd = Engine::OutputFile::Open(path, &why);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (file == nullptr) {
        if (fd >= 0) ::close(fd);
        error = fmt::format("cannot create the timeline file: {0}", why.empty() ? std::strerror(errno) : why);
        return nullptr;
    }
    return std::unique_ptr<Timeline>(new Timeline(file, path, every));
}

Timeline::Timeline(std::FILE* file, std::string path, double every)
    : _file(file), _path(std::move(path)), _every(every) {
    // Lines are small and many: one write per 64 KiB keeps the cost out of the frame time.
    std::setvbuf(_file, nullptr, _IOFBF, 1 << 16);
}

Timeline::~Timeline() {
    if (_file != nullptr) std::fclose(_file);
}

void Timeline::Attach(HeadlessRunner& runner) {
    runner.AddFrameListener([this](double gameSeconds) { OnFrame(gameSeconds); });
    runner.AddEndListener([this](double gameSeconds) { return Finish(gameSeconds); });
}

void Timeline::Begin() {
    _begun = true;
    _snapshot.Bind();
    _snapshot.ReadUpgradeLevels(_upgradeLevels);
    try {
        _signalBus = &Game::Services::SL::Resolve<Game::Signals::ISignalBus>();
    } catch (const std::exception&) {
        _signalBus = nullptr;
    }
    if (_signalBus == nullptr) return;
    _signalBus->Subscribe<LevelSignals::LevelIncreased>(
        this, Game::Signals::SignalAction<LevelSignals::LevelIncreased>(this, &Timeline::OnLevelIncreased));
    _signalBus->Subscribe<ResourceSignals::Subtracted>(
        this, Game::Signals::SignalAction<ResourceSignals::Subtracted>(this, &Timeline::OnResourceSubtracted));
}

void Timeline::OnFrame(double gameSeconds) {
    if (!_begun) Begin();
    _now = gameSeconds;
    if (_upgradeCheckDue) CheckUpgrades();
    if (gameSeconds + DueSlack >= static_cast<double>(_samplesWritten) * _every) {
        WriteLine("sample", {});
        // A frame longer than the interval writes one line, not a burst.
        _samplesWritten = static_cast<long long>(std::floor((gameSeconds + DueSlack) / _every)) + 1;
    }
}

bool Timeline::Finish(double gameSeconds) {
    if (_file == nullptr) return false;
    if (!_begun) Begin();
    if (_upgradeCheckDue) CheckUpgrades();
    _now = gameSeconds;
    WriteLine("end", {});
    if (_signalBus != nullptr) _signalBus->UnsubscribeAll(this);
    _signalBus = nullptr;
    const bool failed = std::ferror(_file) != 0;
    const bool closeFailed = std::fclose(_file) != 0;
    _file = nullptr;
    if (failed || closeFailed) {
        Engine::Debug::LogError(fmt::format("[Runner] Cannot write the timeline {0}", _path));
        return false;
    }
    return true;
}

void Timeline::WriteLine(std::string_view event, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["gameSeconds"] = Rounded(_now);
    line["event"] = event;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    }
    _snapshot.Write(line);
    const std::string text = line.dump();
    std::fwrite(text.data(), 1, text.size(), _file);
    std::fputc('\n', _file);
}

void Timeline::CheckUpgrades() {
    _upgradeCheckDue = false;
    _snapshot.ReadUpgradeLevels(_scratchLevels);
    const double now = _now;
    _now = _paidAt;
    for (std::size_t i = 0; i < _scratchLevels.size() && i < _upgradeLevels.size(); ++i) {
        for (int level = _upgradeLevels[i] + 1; level <= _scratchLevels[i]; ++level) {
            WriteLine("upgradeBought", {{"stat", _snapshot.TrackName(i)}, {"upgradeLevel", level}});
        }
    }
    _now = now;
    std::swap(_upgradeLevels, _scratchLevels);
}

void Timeline::OnLevelIncreased(const LevelSignals::LevelIncreased&) { WriteLine("levelUp", {}); }

void Timeline::OnResourceSubtracted(const ResourceSignals::Subtracted&) {
    if (!_upgradeCheckDue) _paidAt = _now;
    _upgradeCheckDue = true;
}

}  // namespace App
