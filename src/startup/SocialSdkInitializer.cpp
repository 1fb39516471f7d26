/*
 * Brings the social client up outside the editor, then reports the activation and logs the raw
 * answers to two link requests. Init reaches OnInitComplete directly when the client is already
 * initialized, otherwise as the client's callback, so another Init call repeats the activation and
 * both requests.
 */
#include "startup/SocialSdkInitializer.h"

#include "startup/EditorFlag.h"
#include "startup/sdk/SocialPlatformClient.h"
#include "tools/log/Log.h"

namespace Game {

using Sdk::AppLinkResult;
using Sdk::SocialPlatformClient;
using Velto::Tools::Log::Log;

void SocialSdkInitializer::Init() {
    if (EditorFlag::IsEditor()) return;
    if (SocialPlatformClient::IsInitialized()) {
        OnInitComplete();
    } else {
        SocialPlatformClient::Init(&SocialSdkInitializer::OnInitComplete);
    }
}

void SocialSdkInitializer::OnInitComplete() {
    Log::Info<SocialSdkInitializer>("Social SDK initialized");
    SocialPlatformClient::ActivateApp();
    SocialPlatformClient::GetAppLink(
        [](const AppLinkResult& result) { Log::Info<SocialSdkInitializer>("App link: " + result.RawResult); });
    SocialPlatformClient::FetchDeferredAppLinkData([](const AppLinkResult& result) {
        Log::Info<SocialSdkInitializer>("Deferred app link: " + result.RawResult);
    });
}

}  // namespace Game
