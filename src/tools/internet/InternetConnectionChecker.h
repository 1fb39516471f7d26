#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/http/HttpResponse.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "tools/delegates/CallbackList.h"

namespace Velto::Tools::Internet {

// Probes once whether the internet is reachable. The answer always comes in
// a later frame than CheckInternet, so a listener added right after the call
// still hears it.
class InternetConnectionChecker {
public:
    enum class Status : int { Unknown = 0, Pending = 1, Connected = 2, Disconnected = -1 };

    static constexpr double Timeout = 5.0;
    // Only the status matters: a longer page is cut here and still counts as an answer.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;
    static constexpr const char* DefaultPingIp = "https://www.example.com/";
    // Where the probe URL is taken from, first match wins.
    static constexpr const char* PingIpEnvironment = "BISTRO_PROBE_URL";
    static constexpr const char* PingIpSettingKey = "InternetProbeUrl";

    // Starts one probe; while one is in flight further calls wait for it.
    static void CheckInternet();
    static Status ConnectionStatus() { return _connectionStatus; }
    static std::string PingIp();
    // Time-out of the probe's request (default Timeout), so that it ends
    // when the start-up stops waiting for it.
    static void SetRequestTimeout(double seconds) { _requestTimeout = seconds > 0.0 ? seconds : Timeout; }

    // isConnected
    static inline CallbackList<void(bool)> OnConnectionCheckedEvent;

    // Forgets the state and the listeners (tests).
    static void ResetForTests();

private:
    static Engine::Routine StartPing();
    static void StopPing(bool isConnected);

    static inline Status _connectionStatus = Status::Unknown;
    static inline double _requestTimeout = Timeout;
    static inline std::optional<Engine::Task<Engine::HttpResponse>> _webRequest;
};

}  // namespace Velto::Tools::Internet
