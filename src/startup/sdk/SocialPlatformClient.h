#pragma once

#include <functional>

#include "startup/sdk/AppLinkResult.h"

namespace Game::Sdk {

// Our side of the social platform: initialisation, the app-activation event
// and the app-link requests. There is no platform service in this build, so
// it answers at once, links with empty results, and logs each request.
class SocialPlatformClient {
public:
    using InitDelegate = std::function<void()>;
    using AppLinkDelegate = std::function<void(const AppLinkResult&)>;

    static bool IsInitialized() { return _initialized; }
    static void Init(InitDelegate onInitComplete);
    static void ActivateApp();
    static void GetAppLink(const AppLinkDelegate& callback);
    static void FetchDeferredAppLinkData(const AppLinkDelegate& callback);

    // Calls made since the last reset.
    static int RequestCount() { return _requestCount; }
    static void ResetForTests();

private:
    static inline bool _initialized = false;
    static inline int _requestCount = 0;
};

}  // namespace Game::Sdk
