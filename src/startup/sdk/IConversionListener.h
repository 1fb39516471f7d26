/*
 * Declares the callbacks between the attribution client and its receiver, as success and failure
 * pairs that carry their payload as text.
 */
#pragma once

#include <string>

namespace Game::Sdk {

// Receiver of the attribution service's conversion callbacks.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    // AttributionClient::StartSdk calls this before it returns.
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace Game::Sdk
