/*
 * Forwards both account getters to RemoteConfigAccount at each call and keeps no copy here.
 */
#include "gameplay/GameConstants.h"

#include "balance/remote/RemoteConfigAccount.h"

namespace Game {

std::string GameConstants::RemoteConfigGameId() { return RemoteConfigAccount::GameId(); }

std::string GameConstants::RemoteConfigPublicKey() { return RemoteConfigAccount::PublicKey(); }

}  // namespace Game
