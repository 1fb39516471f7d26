/*
 * Finds the country and region codes in two stages: Init loads the stored or default values, then
 * starts a web request whose answer replaces and stores them. Control runs from TryGetCountry
 * through the SendRequest routine to ParseResponse or to the failure handler, which schedules
 * another attempt until the limit is reached. The state is static, so there is one look-up for the
 * whole process.
 */
#include "tools/internet/GeoIP.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/http/Http.h"
#include "engine/json/JsonInput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "tools/log/Log.h"
#include "tools/routines/RoutineRunner.h"

namespace Velto::Tools::Internet {
namespace {

// A code is a short string of printable characters; anything else in the
// answer is ignored.
bool TryReadCode(const nlohmann::json& answer, const char* key, std::string& code) {
    const auto it = answer.find(key);
    if (it == answer.end() || !it->is_string()) return false;
    const auto& value = it->get_ref<const std::string&>();
    if (value.size() > GeoIP::MaxCodeLength) return false;
    // An empty string passes this test. Where char is signed, bytes from 0x80 up are negative and
    // fail it, so non-ASCII text is refused.
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c != 0x7f; })) return false;
    // Written only after the checks have passed, so a rejected value leaves the earlier code in
    // place.
    code = value;
    return true;
}

}  // namespace

void GeoIP::Init() {
    if (_init) return;
    _init = true;
    _countryCode = Engine::Settings::GetString(PlayerPrefsCountryCode, Engine::Platform::LocaleCountry());
    _regionCode = Engine::Settings::GetString(PlayerPrefsRegionCode, "");
    TryGetCountry();
}

// Looked up again for each attempt; an empty environment value counts as unset.
std::string GeoIP::GeoPluginUrl() {
    const std::string fromEnvironment = Engine::Platform::Environment(GeoPluginUrlEnvironment);
    if (!fromEnvironment.empty()) return fromEnvironment;
    return Engine::Settings::GetString(GeoPluginUrlSettingKey, DefaultGeoPluginUrl);
}

void GeoIP::TryGetCountry() {
    // Counted before the request goes out, so the failure handler sees 1 after the first failure
    // and 3 after the third, which meets the limit and ends the look-up.
    ++_loadAttemptsMade;
    Routines::RoutineRunner::Start(SendRequest());
}

Engine::Routine GeoIP::SendRequest() {
    const Engine::Task<Engine::HttpResponse> request = Engine::Http::Get(GeoPluginUrl(), _requestTimeout, MaxBodyBytes);
    co_await request;
    // The engine reports network failures and HTTP statuses of 400 and
    // above, and an oversized body, as an error.
    if (!request.IsCompletedSuccessfully() || !request.Result().error.empty()) {
        // Result() is read only when the task completed successfully, here as in the condition
        // above; otherwise a fixed text stands in for the error.
        HandleGetCountryServiceNotAvailable(request.IsCompletedSuccessfully() ? request.Result().error
                                                                              : std::string("request cancelled"));
        co_return;
    }
    ParseResponse(request.Result().body);
}

void GeoIP::ParseResponse(const std::string& text) {
    std::string error;
    const auto parsed = Engine::JsonInput::Parse(text, "The answer", error);
    if (!parsed) {
        Log::Log::Error<GeoIP>(error);
        return;
    }
    const nlohmann::json& answer = *parsed;
    if (!answer.is_object()) {
        Log::Log::Error<GeoIP>("The answer is not a JSON object");
        return;
    }
    // Each code is taken on its own: an answer with a valid country but no region updates and
    // stores the country and leaves the region as it was.
    if (TryReadCode(answer, CountryCodeKey, _countryCode)) {
        Engine::Settings::SetString(PlayerPrefsCountryCode, _countryCode);
    }
    if (TryReadCode(answer, RegionCodeKey, _regionCode)) {
        Engine::Settings::SetString(PlayerPrefsRegionCode, _regionCode);
    }
    Log::Log::Info<GeoIP>("CountryCode: " + _countryCode + ", RegionCode: " + _regionCode);
    // Set before the listeners run, so one that asks IsCompleted gets true.
    _isCompleted = true;
    CallCountryCodeGotEvent();
}

void GeoIP::HandleGetCountryServiceNotAvailable(const std::string& error) {
    if (_loadAttemptsMade >= MaxRetryAttemptsCount) {
        // One line for the whole look-up, once it has given up.
        Log::Log::Info<GeoIP>(fmt::format("Country look-up failed after {0} attempts: {1}; CountryCode: {2}, RegionCode: {3}",
                                          _loadAttemptsMade, error, _countryCode, _regionCode));
        _isCompleted = true;
        CallCountryCodeGotEvent();
        return;
    }
    Routines::RoutineRunner::WaitForSeconds(RetryDelay, [] { TryGetCountry(); });
}

void GeoIP::CallCountryCodeGotEvent() {
    CountryCodeGotEvent.Invoke(_countryCode, _regionCode);
    CountryCodeGotEvent.Clear();
}

void GeoIP::ResetForTests() {
    _countryCode.clear();
    _regionCode.clear();
    _init = false;
    _isCompleted = false;
    _loadAttemptsMade = 0;
    _requestTimeout = RequestTimeout;
    CountryCodeGotEvent.Clear();
}

}  // namespace Velto::Tools::Internet
