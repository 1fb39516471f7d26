#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "startup/sdk/IConversionListener.h"

namespace Game {

// Receives the attribution service's callbacks for the whole run and hands
// them to the service's log.
class AttributionCallbacksObject : public Engine::Component, public Sdk::IConversionListener {
public:
    void Activate(const std::string& devKey, const std::string& appleId, bool isDebug);

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

protected:
    void OnDestroy() override;
};

}  // namespace Game
