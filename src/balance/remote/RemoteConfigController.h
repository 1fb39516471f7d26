#pragma once

#include <functional>

#include "balance/remote/RemoteConfigAppConfig.h"
#include "balance/remote/RemoteConfigEnvironment.h"

namespace Game {

// Starts the config client at start-up and reports when it is ready.
class RemoteConfigController {
public:
    // True in a built application, false inside the editor; fixed on first use.
    static bool OfflineMode();

    // completeCallback runs once when the client is ready, whether it
    // succeeded or not.
    static void Init(std::function<void()> completeCallback);
    static RemoteConfigAppConfig CreateAppConfig();
    static RemoteConfigEnvironment GetEnvironment() { return RemoteConfigEnvironment::Development; }

private:
    static void OnInitComplete(bool success);

    static inline std::function<void()> _completeCallback;
};

}  // namespace Game
