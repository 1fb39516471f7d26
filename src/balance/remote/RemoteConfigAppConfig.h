#pragma once

#include <functional>
#include <string>

#include "balance/remote/RemoteConfigEnvironment.h"

namespace Game {

// Start settings of the config client. GameId and PublicKey are account
// settings: never logged.
struct RemoteConfigAppConfig {
    std::string GameId;
    std::string PublicKey;
    RemoteConfigEnvironment Environment = RemoteConfigEnvironment::Development;
    bool OfflineMode = true;
    // Called once when the client is ready, with whether it succeeded.
    std::function<void(bool success)> OnReady;
};

}  // namespace Game
