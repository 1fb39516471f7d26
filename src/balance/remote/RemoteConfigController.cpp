/*
 * Connects the start-up to the config client. Init keeps the caller's callback, builds the
 * settings and starts the client, which answers through OnInitComplete on a later frame. One
 * callback is held at a time, so a second Init before the answer replaces the first caller's.
 */
#include "balance/remote/RemoteConfigController.h"

#include "balance/ConfigRegistry.h"
#include "balance/remote/ConfigClient.h"
#include "balance/remote/RemoteConfigAccount.h"
#include "engine/platform/Platform.h"
#include "tools/log/Log.h"

namespace Game {

using Velto::Tools::Log::Log;

bool RemoteConfigController::OfflineMode() {
    static const bool offline = !Engine::Platform::IsEditor();
    return offline;
}

void RemoteConfigController::Init(std::function<void()> completeCallback) {
    Log::Info<RemoteConfigController>("Init start");
    _completeCallback = std::move(completeCallback);
    RemoteConfigAppConfig settings = CreateAppConfig();
    settings.OnReady = &RemoteConfigController::OnInitComplete;
    ConfigRegistry::Init();
    ConfigClient::Start(std::move(settings));
}

RemoteConfigAppConfig RemoteConfigController::CreateAppConfig() {
    RemoteConfigAppConfig settings;
    settings.GameId = RemoteConfigAccount::GameId();
    settings.PublicKey = RemoteConfigAccount::PublicKey();
    settings.Environment = GetEnvironment();
    settings.OfflineMode = OfflineMode();
    return settings;
}

// A failure is logged in detail but still runs the callback, so the start-up goes on instead of
// waiting for ever.
void RemoteConfigController::OnInitComplete(bool success) {
    Log::Info<RemoteConfigController>(success ? "Init complete True" : "Init complete False");
    if (!success) {
        Log::Error<RemoteConfigController>("Couldn't initialize remote config");
        ConfigClient::PrintErrors();
    }
    // Taken out first: the callback may start the next step of the start-up.
    const std::function<void()> callback = std::move(_completeCallback);
    // A moved-from std::function has no specified content, hence the explicit reset. Doing it
    // after the call would wipe a callback set by a nested Init.
    _completeCallback = nullptr;
    if (callback) {
        callback();
    }
}

}  // namespace Game
