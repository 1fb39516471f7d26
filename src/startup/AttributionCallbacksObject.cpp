/*
 * Connects one scene component to the attribution client. Activate hands the client this object as
 * its listener, the four callbacks write what arrives to the client's log, and OnDestroy withdraws
 * the listener.
 */
#include "startup/AttributionCallbacksObject.h"

#include "startup/sdk/AttributionClient.h"

namespace Game {

using Sdk::AttributionClient;

void AttributionCallbacksObject::Activate(const std::string& devKey, const std::string& appleId, bool isDebug) {
    // Debug mode is set before the SDK is initialised, and the listener goes in with InitSdk, so
    // both are in place when StartSdk runs.
    AttributionClient::SetIsDebug(isDebug);
    AttributionClient::InitSdk(devKey, appleId, this);
    AttributionClient::StartSdk();
}

void AttributionCallbacksObject::OnConversionDataSuccess(const std::string& data) {
    AttributionClient::SendLog("Conversion data received", data);
}

void AttributionCallbacksObject::OnConversionDataFail(const std::string& error) {
    AttributionClient::SendLog("Conversion data failed", error);
}

void AttributionCallbacksObject::OnAppOpenAttribution(const std::string& data) {
    AttributionClient::SendLog("App open attribution received", data);
}

void AttributionCallbacksObject::OnAppOpenAttributionFailure(const std::string& error) {
    AttributionClient::SendLog("App open attribution failed", error);
}

void AttributionCallbacksObject::OnDestroy() {
    // The client must not call into a destroyed receiver (a full reset in tests).
    AttributionClient::RemoveListener(this);
}

}  // namespace Game
