/*
 * Answers social platform requests locally: each is counted and logged, and its callback runs
 * before the call returns. The other requests do not check that Init came first, so that order is
 * up to the caller.
 */
#include "startup/sdk/SocialPlatformClient.h"

#include "tools/log/Log.h"

namespace Game::Sdk {
namespace {

using Velto::Tools::Log::Log;

// What a platform answers when it knows no link for the app.
AppLinkResult EmptyLink() { return AppLinkResult{"", "{}"}; }

}  // namespace

void SocialPlatformClient::Init(InitDelegate onInitComplete) {
    ++_requestCount;
    Log::Info<SocialPlatformClient>("Init");
    // Set before the callback runs, so code inside it already sees IsInitialized as true.
    _initialized = true;
    if (onInitComplete) onInitComplete();
}

void SocialPlatformClient::ActivateApp() {
    ++_requestCount;
    Log::Info<SocialPlatformClient>("App activated");
}

void SocialPlatformClient::GetAppLink(const AppLinkDelegate& callback) {
    ++_requestCount;
    Log::Info<SocialPlatformClient>("App link requested");
    if (callback) callback(EmptyLink());
}

void SocialPlatformClient::FetchDeferredAppLinkData(const AppLinkDelegate& callback) {
    ++_requestCount;
    Log::Info<SocialPlatformClient>("Deferred app link requested");
    if (callback) callback(EmptyLink());
}

// Clearing the flag makes the next SocialSdkInitializer::Init go through the client's Init again.
void SocialPlatformClient::ResetForTests() {
    _initialized = false;
    _requestCount = 0;
}

}  // namespace Game::Sdk
