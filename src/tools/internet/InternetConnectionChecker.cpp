/*
 * Probes the internet with one web request, run as a routine on the shared RoutineRunner.
 * CheckInternet starts the routine, which sends the request, waits for its end and turns the
 * outcome into an error text, where empty means connected. StopPing then publishes the result to
 * the static status and to the listeners. The Pending status is what keeps a second probe from
 * starting beside the first.
 */
#include "tools/internet/InternetConnectionChecker.h"

#include "engine/http/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "tools/log/Log.h"
#include "tools/routines/RoutineRunner.h"

namespace Velto::Tools::Internet {

void InternetConnectionChecker::CheckInternet() {
    if (_connectionStatus == Status::Pending) return;
    Routines::RoutineRunner::Start(StartPing());
}

std::string InternetConnectionChecker::PingIp() {
    const std::string fromEnvironment = Engine::Platform::Environment(PingIpEnvironment);
    // An empty variable counts as unset, so the stored setting and then the default are tried.
    if (!fromEnvironment.empty()) return fromEnvironment;
    return Engine::Settings::GetString(PingIpSettingKey, DefaultPingIp);
}

Engine::Routine InternetConnectionChecker::StartPing() {
    Engine::HttpOptions options;
    options.timeoutSeconds = _requestTimeout;
    options.maxBodyBytes = MaxBodyBytes;
    options.keepBodyPrefix = true;
    const Engine::Task<Engine::HttpResponse> request = Engine::Http::Send(PingIp(), options).Completion();
    _webRequest = request;
    _connectionStatus = Status::Pending;
    co_await request;

    std::string error;
    // Result is read only after a successful completion; a cancelled or failed task supplies its
    // error text instead.
    if (!request.IsCompletedSuccessfully()) {
        error = request.IsCanceled() ? "request cancelled" : request.ErrorText();
    } else {
        error = request.Result().error;
    }
    // The engine sets an error for network failures and for HTTP statuses
    // of 400 and above alike.
    if (!error.empty()) {
        Log::Log::Info<InternetConnectionChecker>("Disconnected, error: " + error);
        StopPing(false);
    } else {
        Log::Log::Info<InternetConnectionChecker>("Connected");
        StopPing(true);
    }
}

void InternetConnectionChecker::StopPing(bool isConnected) {
    // The status changes before the event is raised, so a listener reads the new status and may
    // call CheckInternet again without being turned away as Pending.
    _connectionStatus = isConnected ? Status::Connected : Status::Disconnected;
    _webRequest.reset();
    OnConnectionCheckedEvent.Invoke(isConnected);
}

void InternetConnectionChecker::ResetForTests() {
    _connectionStatus = Status::Unknown;
    _requestTimeout = Timeout;
    _webRequest.reset();
    OnConnectionCheckedEvent.Clear();
}

}  // namespace Velto::Tools::Internet
