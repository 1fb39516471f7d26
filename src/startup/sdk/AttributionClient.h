#pragma once

#include <string>
#include <string_view>

namespace Game::Sdk {

class IConversionListener;

// Our side of the marketing-attribution service: debug flag, initialisation
// with the developer key and app id, start, and the conversion callbacks.
// There is no attribution service in this build: a start reports the
// conversion data as failed. Each request is logged; the developer key never is.
class AttributionClient {
public:
    // Name of the scene object that receives the callbacks.
    static constexpr const char* SceneObjectName = "AttributionSdk";
    static constexpr const char* NoServiceError = "no attribution service is available";

    static void SetIsDebug(bool isDebug);
    // The listener must stay alive while the client is started.
    static void InitSdk(const std::string& devKey, const std::string& appId, IConversionListener* listener);
    static void StartSdk();
    // Forgets the listener if it is this one (it is being destroyed).
    static void RemoveListener(const IConversionListener* listener) {
        if (_listener == listener) _listener = nullptr;
    }
    // The service's own log routine.
    static void SendLog(std::string_view label, std::string_view data);

    static bool IsDebug() { return _isDebug; }
    static bool IsStarted() { return _started; }
    static bool HasDevKey() { return _hasDevKey; }
    // Calls made since the last reset, logging excluded.
    static int RequestCount() { return _requestCount; }
    static void ResetForTests();

private:
    static inline IConversionListener* _listener = nullptr;
    static inline bool _isDebug = false;
    static inline bool _started = false;
    static inline bool _hasDevKey = false;
    static inline int _requestCount = 0;
};

}  // namespace Game::Sdk
