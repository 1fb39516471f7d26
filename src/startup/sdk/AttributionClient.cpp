/*
 * Keeps the attribution state in static members and turns requests into log lines without
 * contacting a service. InitSdk has to come before StartSdk, because the start reports its failure
 * to the listener stored by the init.
 */
#include "startup/sdk/AttributionClient.h"

#include <fmt/format.h>

#include "startup/sdk/IConversionListener.h"
#include "tools/log/Log.h"

namespace Game::Sdk {

using Velto::Tools::Log::Log;

void AttributionClient::SetIsDebug(bool isDebug) {
    ++_requestCount;
    _isDebug = isDebug;
    Log::Info<AttributionClient>(isDebug ? "Debug True" : "Debug False");
}

void AttributionClient::InitSdk(const std::string& devKey, const std::string& appId, IConversionListener* listener) {
    ++_requestCount;
    _listener = listener;
    _hasDevKey = !devKey.empty();
    // The key is an account secret: only whether one was given is logged.
    Log::Info<AttributionClient>(
        fmt::format("Init, app id \"{0}\", developer key {1}", appId, _hasDevKey ? "given" : "missing"));
}

// The failure callback runs inside this call, so the listener must be ready for it before the
// start. With no listener the start is still recorded, but nobody is told.
void AttributionClient::StartSdk() {
    ++_requestCount;
    _started = true;
    Log::Info<AttributionClient>("Start");
    if (_listener != nullptr) _listener->OnConversionDataFail(NoServiceError);
}

void AttributionClient::SendLog(std::string_view label, std::string_view data) {
    Log::Info<AttributionClient>(fmt::format("{0}: {1}", label, data));
}

void AttributionClient::ResetForTests() {
    _listener = nullptr;
    _isDebug = false;
    _started = false;
    _hasDevKey = false;
    _requestCount = 0;
}

}  // namespace Game::Sdk
