#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "tools/delegates/CallbackList.h"

namespace Velto::Tools::Internet {

// The player's country and region codes: the last known ones (stored
// settings, else the device's locale) at once, then those of a GeoIP web
// service, which are stored for the next run. At most three requests are
// sent, three seconds apart after each failure.
class GeoIP {
public:
    static constexpr const char* DefaultGeoPluginUrl = "https://www.geoplugin.net/json.gp";
    // Where the service URL is taken from, first match wins.
    static constexpr const char* GeoPluginUrlEnvironment = "BISTRO_GEOIP_URL";
    static constexpr const char* GeoPluginUrlSettingKey = "GeoIpServiceUrl";
    static constexpr const char* CountryCodeKey = "geoplugin_countryCode";
    static constexpr const char* RegionCodeKey = "geoplugin_regionCode";
    static constexpr int MaxRetryAttemptsCount = 3;
    static constexpr float RetryDelay = 3.0f;
    static constexpr double RequestTimeout = 10.0;
    // The answer is outside input: a longer body fails the request, and only
    // short strings are taken as codes.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;
    static constexpr std::size_t MaxCodeLength = 16;
    static constexpr const char* PlayerPrefsCountryCode = "GeoCountryCode";
    static constexpr const char* PlayerPrefsRegionCode = "GeoRegionCode";

    // Runs once; later calls do nothing.
    static void Init();

    static const std::string& CountryCode() { return _countryCode; }
    static const std::string& RegionCode() { return _regionCode; }
    // After a parsed answer or after the last failed request.
    static bool IsCompleted() { return _isCompleted; }
    static int LoadAttemptsMade() { return _loadAttemptsMade; }
    static std::string GeoPluginUrl();
    // Time-out of each request (default RequestTimeout).
    static void SetRequestTimeout(double seconds) { _requestTimeout = seconds > 0.0 ? seconds : RequestTimeout; }

    // (countryCode, regionCode) once the look-up completes; listeners are
    // dropped after that one call.
    static inline CallbackList<void(const std::string&, const std::string&)> CountryCodeGotEvent;

    // Forgets everything, listeners included (tests).
    static void ResetForTests();

    // Takes the codes from the service's answer (outside input); public so
    // the parsing can be driven without a network.
    static void ParseResponse(const std::string& text);

private:
    static void TryGetCountry();
    static Engine::Routine SendRequest();
    static void HandleGetCountryServiceNotAvailable(const std::string& error);
    static void CallCountryCodeGotEvent();

    static inline std::string _countryCode;
    static inline std::string _regionCode;
    static inline bool _init = false;
    static inline bool _isCompleted = false;
    static inline int _loadAttemptsMade = 0;
    static inline double _requestTimeout = RequestTimeout;
};

}  // namespace Velto::Tools::Internet
