/*
 * Reads the two account values at each call, letting the environment override the stored settings.
 */
#include "balance/remote/RemoteConfigAccount.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace Game {
namespace {

std::string Read(const char* environmentName, const std::string& settingKey) {
    std::string value = Engine::Platform::Environment(environmentName);
    // An empty environment value counts as absent, so it can't be used to blank out a stored
    // setting.
    if (value.empty()) {
        value = Engine::Settings::GetString(settingKey);
    }
    return value;
}

}  // namespace

std::string RemoteConfigAccount::GameId() { return Read("BISTRO_REMOTE_CONFIG_GAME_ID", "RemoteConfigGameId"); }

std::string RemoteConfigAccount::PublicKey() {
    return Read("BISTRO_REMOTE_CONFIG_PUBLIC_KEY", "RemoteConfigPublicKey");
}

}  // namespace Game
