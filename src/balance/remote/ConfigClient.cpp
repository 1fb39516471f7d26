/*
 * Runs the start of the configuration client in two steps. Start reads the documents at once and
 * hands them to the data manager; Update, called from the frame loop, later raises the prepare
 * notification, has the documents parsed and reports the outcome. The state is static, so one
 * start serves the whole process, and a repeated start only receives the stored outcome.
 */
#include "balance/remote/ConfigClient.h"

#include <filesystem>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "tools/log/Log.h"

namespace Game {

using Velto::Tools::Log::Log;

namespace {
// A function-local static is built on first use, so code running during static initialisation can
// already subscribe.
Velto::Tools::CallbackList<void()>& PrepareList() {
    static Velto::Tools::CallbackList<void()> list;
    return list;
}
}  // namespace

void ConfigClient::SetDocumentsDirectory(std::string directory) { _documentsDirectory = std::move(directory); }

std::string ConfigClient::DocumentsDirectory() {
    if (!_documentsDirectory.empty()) {
        return _documentsDirectory;
    }
    return (std::filesystem::path(Engine::Platform::ContentDirectory()) / "config").string();
}

Velto::Tools::CallbackList<void()>& ConfigClient::PrepareModelsAndDataRequested() { return PrepareList(); }

void ConfigClient::Start(RemoteConfigAppConfig settings) {
    if (_settings) {
        Log::Warning<ConfigClient>("Already started");
        // A second start still gets its ready report (on a later frame), with
        // the outcome of the first; otherwise its caller would wait for ever.
        _settings->OnReady = std::move(settings.OnReady);
        // If the first report is still due, it goes to the new callback. Otherwise another wait
        // begins, and the flag keeps Update from preparing and parsing again.
        if (!_pending) {
            _repeatReady = true;
            _startFrame = Engine::Time::FrameCount();
            _pending = true;
        }
        return;
    }
    _settings = std::move(settings);
    std::vector<std::string> problems;
    // Only the reading happens in the caller's frame. Problems met here travel with the documents,
    // so they count towards the outcome too.
    ConfigDocuments documents = ConfigDocuments::ReadDirectory(DocumentsDirectory(), problems);
    _dataManager.SetDocuments(std::move(documents), std::move(problems));
    _startFrame = Engine::Time::FrameCount();
    _pending = true;
    EnsureFrameHandler();
}

// With a start in frame 10, the call in frame 10 returns early and the one in frame 11 reports.
void ConfigClient::Update() {
    // A start made during a frame is answered in a later one.
    if (!_pending || Engine::Time::FrameCount() <= _startFrame) {
        return;
    }
    _pending = false;
    if (!_repeatReady) {
        // Subscribers run before Init. One that needs the records may call Init itself, and the
        // call below then does nothing.
        PrepareList().Invoke();
        _dataManager.Init();
        _succeeded = _dataManager.Problems().empty();
    }
    _repeatReady = false;
    if (_settings->OnReady) {
        _settings->OnReady(_succeeded);
    }
}

void ConfigClient::PrintErrors() {
    for (const std::string& problem : _dataManager.Problems()) {
        Log::Error<ConfigClient>(problem);
    }
}

std::string ConfigClient::Localize(const std::string& key) {
    if (!_localizationHook) {
        return key;
    }
    std::string text = _localizationHook(key);
    return text.empty() ? key : text;
}

// _frameHandlerAdded stays set, because nothing here takes the handler out of the frame loop and
// the next Start would otherwise add a second one.
void ConfigClient::ResetForTests() {
    _documentsDirectory.clear();
    _settings.reset();
    _startFrame = 0;
    _pending = false;
    _repeatReady = false;
    _succeeded = false;
    _dataManager = ConfigDataManager();
    _localizationHook = nullptr;
    _languageChanged.Clear();
    PrepareList() = Velto::Tools::CallbackList<void()>();
}

void ConfigClient::EnsureFrameHandler() {
    if (_frameHandlerAdded) {
        return;
    }
    _frameHandlerAdded = true;
    Engine::FrameLoop::AddHandler(Engine::FramePhase::Routines, [] { ConfigClient::Update(); });
}

}  // namespace Game
