/*
 * Writes the run as JSON lines, driven by two sources: the runner's frame callbacks and the
 * signals of the game. Both go through StartFrame, which runs once per frame time, first reports
 * what the frame before left behind and then writes a sample if one is due. WriteLine puts the
 * event's fields together with the state from the TimelineSnapshot. Open creates the object,
 * Attach ties it to the runner, the first frame binds it to the game, and Finish writes the last
 * line and closes the file.
 */
#include "app/Timeline.h"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/HeadlessRunner.h"
#include "app/RunSummary.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "economy/EnumText.h"
#include "engine/platform/Debug.h"
#include "engine/platform/OutputFile.h"
#include "gameplay/boss/IStageBossInfo.h"
#include "gameplay/stage/StageSystem.h"

namespace App {

namespace {

using Game::Signals::LevelSignals;
using Game::Signals::ResourceSignals;
using Game::Signals::WavesSignals;

// Frame times are sums of 1/fps steps; a line due at 5 s is due at 4.9999999.
constexpr double DueSlack = 1e-6;

template <class TSignal, class TMethod>
void SubscribeTo(Game::Signals::ISignalBus& bus, Timeline* timeline, TMethod method) {
    bus.Subscribe<TSignal>(timeline, Game::Signals::SignalAction<TSignal>(timeline, method));
}

}  // namespace

std::unique_ptr<Timeline> Timeline::Open(const std::string& path, double every, std::string& error) {
    // Never renamed or truncated blindly: a pipe or terminal is written as it is.
    std::string why;
    const int fd = Engine::OutputFile::Open(path, &why);
    // fdopen does not truncate, whatever its mode says. On success the stream owns the descriptor
    // and fclose closes both; on failure the descriptor is still ours and is closed below.
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (file == nullptr) {
        if (fd >= 0) ::close(fd);
        error = fmt::format("cannot create the timeline file: {0}", why.empty() ? std::strerror(errno) : why);
        return nullptr;
    }
    return std::unique_ptr<Timeline>(new Timeline(file, path, every));
}

// setvbuf has to come before any other operation on the stream, which is why it sits in the
// constructor.
Timeline::Timeline(std::FILE* file, std::string path, double every)
    : _file(file), _path(std::move(path)), _every(every) {
    // Lines are small and many: one write per 64 KiB keeps the cost out of the frame time.
    std::setvbuf(_file, nullptr, _IOFBF, 1 << 16);
}

// Finish sets `_file` to null, so the file is closed here only when the run never reached it.
Timeline::~Timeline() {
    if (_file != nullptr) std::fclose(_file);
}

// The callbacks keep `this` and a reference to the runner, so the timeline must live as long as
// the runner may call it, and the runner as long as Now() is used.
void Timeline::Attach(HeadlessRunner& runner) {
    _clock = [&runner] { return runner.GameSeconds(); };
    runner.AddFrameListener([this](double gameSeconds) { OnFrame(gameSeconds); });
    runner.AddEndListener([this](double gameSeconds) { return Finish(gameSeconds); });
}

// Takes the starting levels, guest count and stage state as a baseline, so only later changes
// become events. Bind comes first because the reads below go through the systems it looks up.
void Timeline::Begin() {
    _begun = true;
    _snapshot.Bind();
    _snapshot.ReadUpgradeLevels(_upgradeLevels);
    _paidGuests = _snapshot.PaidGuests();
    if (_snapshot.Stage() != nullptr) _stageState = _snapshot.Stage()->StageState();
    Subscribe();
}

void Timeline::Subscribe() {
    _signalBus = Game::Services::SL::TryResolve<Game::Signals::ISignalBus>();
    if (_signalBus == nullptr) return;
    SubscribeTo<LevelSignals::LevelIncreased>(*_signalBus, this, &Timeline::OnLevelIncreased);
    SubscribeTo<ResourceSignals::Subtracted>(*_signalBus, this, &Timeline::OnResourceSubtracted);
    SubscribeTo<WavesSignals::StageStateChangedSignal>(*_signalBus, this, &Timeline::OnStageStateChanged);
}

void Timeline::OnFrame(double gameSeconds) { StartFrame(gameSeconds); }

void Timeline::StartFrame(double gameSeconds) {
    if (_begun && gameSeconds <= _frameSeconds) return;
    // The first frame has no predecessor, so its own time stands in.
    _previousFrameSeconds = _begun ? _frameSeconds : gameSeconds;
    _frameSeconds = gameSeconds;
    if (!_begun) Begin();
    CatchUp();
    // `_samplesWritten` is the index of the next multiple of `_every`, not a count of lines. With
    // 5 s, time 0 writes a line and sets it to 1. If a frame then jumps to 17 s, one line is
    // written, floor(3.4) + 1 gives 4, and the next is due at 20 s.
    if (gameSeconds + DueSlack >= static_cast<double>(_samplesWritten) * _every) {
        WriteLine(gameSeconds, "sample", {});
        // A frame longer than the interval writes one line, not a burst.
        _samplesWritten = static_cast<long long>(std::floor((gameSeconds + DueSlack) / _every)) + 1;
    }
}

// A second call finds `_file` null and returns false. A run without a single frame still binds the
// game and gets its "end" line.
bool Timeline::Finish(double gameSeconds) {
    if (_file == nullptr) return false;
    if (!_begun) Begin();
    if (gameSeconds > _frameSeconds) {
        _previousFrameSeconds = _frameSeconds;
        _frameSeconds = gameSeconds;
    }
    CatchUp();
    WriteLine(gameSeconds, "end", {});
    // Unsubscribing comes before the close, so no signal can reach a handler that would write to a
    // closed stream.
    if (_signalBus != nullptr) _signalBus->UnsubscribeAll(this);
    _signalBus = nullptr;
    _snapshot.Unbind();
    // ferror must be read while the stream is still open. fclose flushes what is left in the
    // buffer, so a full disk may show up only in its result.
    const bool failed = std::ferror(_file) != 0;
    const bool closeFailed = std::fclose(_file) != 0;
    _file = nullptr;
    if (failed || closeFailed) {
        Engine::Debug::LogError(fmt::format("[Runner] Cannot write the timeline {0}", _path));
        return false;
    }
    return true;
}

// What the frame before left behind: the chef's health, paid guests, purchases.
void Timeline::CatchUp() {
    _snapshot.Poll();
    CheckPaidGuests();
    if (_upgradeCheckDue) CheckUpgrades();
}

void Timeline::WriteLine(double gameSeconds, std::string_view event, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["gameSeconds"] = RunSummary::Rounded(gameSeconds);
    line["event"] = event;
    // Callers without fields pass {}, which arrives as JSON null and is skipped. The snapshot is
    // written afterwards and would overwrite an equal key, so event fields need names of their
    // own, such as `fightStageIndex` beside `stageIndex`.
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    }
    _snapshot.Write(line);
    const std::string text = line.dump();
    std::fwrite(text.data(), 1, text.size(), _file);
    std::fputc('\n', _file);
}

// Writes one line per guest: a count that went from 3 to 5 gives two lines, both with the time of
// the frame before, in which they paid.
void Timeline::CheckPaidGuests() {
    const int paid = _snapshot.PaidGuests();
    for (; _paidGuests < paid; ++_paidGuests) WriteLine(_previousFrameSeconds, "guestPaid", {});
}

// Writes one line per level gained: a track that went from 2 to 4 gives lines for 3 and 4. A
// payment for something else leaves the levels equal and writes nothing.
void Timeline::CheckUpgrades() {
    _upgradeCheckDue = false;
    _snapshot.ReadUpgradeLevels(_scratchLevels);
    for (std::size_t i = 0; i < _scratchLevels.size() && i < _upgradeLevels.size(); ++i) {
        for (int level = _upgradeLevels[i] + 1; level <= _scratchLevels[i]; ++level) {
            WriteLine(_paidAt, "upgradeBought", {{"stat", _snapshot.TrackName(i)}, {"upgradeLevel", level}});
        }
    }
    // The new levels become the baseline, and the old vector is kept as storage for the next read.
    std::swap(_upgradeLevels, _scratchLevels);
}

// StartFrame goes first so that lines owed from the frame before, and a due sample, precede this
// one.
void Timeline::OnLevelIncreased(const LevelSignals::LevelIncreased&) {
    StartFrame(Now());
    WriteLine(Now(), "levelUp", {});
}

// StartFrame settles an earlier frame's payment before this one is noted. Of several payments in
// one frame, the first sets `_paidAt`.
void Timeline::OnResourceSubtracted(const ResourceSignals::Subtracted&) {
    StartFrame(Now());
    // The level is raised after the payment: the levels are compared once the frame is over.
    if (!_upgradeCheckDue) _paidAt = Now();
    _upgradeCheckDue = true;
}

void Timeline::OnStageStateChanged(const WavesSignals::StageStateChangedSignal& signal) {
    StartFrame(Now());
    // The old state is kept for the comparison, and the new one is stored even if no line follows,
    // so the next change is judged correctly.
    const Game::StageState previous = _stageState;
    _stageState = signal.StageState;
    const auto* stage = _snapshot.Stage();
    if (stage == nullptr || previous == signal.StageState) return;
    const auto& boss = stage->BossInfo();
    if (signal.StageState == Game::StageState::BossFight) {
        _fightStageIndex = stage->StageIndex();
        WriteLine(Now(), "bossFightStarted", {{"bossType", Game::EnumText::Of(boss.BossType())}});
    } else if (previous == Game::StageState::BossFight) {
        // A victory has moved the stage index on already.
        WriteLine(Now(), "bossFightEnded", {{"fightStageIndex", _fightStageIndex},
                                            {"bossType", Game::EnumText::Of(boss.BossType())},
                                            {"result", Game::EnumText::Of(stage->BossResult())},
                                            {"bossHealthLeft", RunSummary::Rounded(boss.Health())},
                                            {"secondsLeft", RunSummary::Rounded(boss.Time())}});
    }
}

}  // namespace App
