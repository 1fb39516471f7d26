#pragma once

#include <string>

namespace Game {

// The config service account: game identifier and public key. Read from the
// environment (BISTRO_REMOTE_CONFIG_GAME_ID, BISTRO_REMOTE_CONFIG_PUBLIC_KEY),
// else from the stored settings ("RemoteConfigGameId",
// "RemoteConfigPublicKey"); empty when neither holds one. Never logged.
class RemoteConfigAccount {
public:
    static std::string GameId();
    static std::string PublicKey();
};

}  // namespace Game
