/*
 * Starts the client on construction; the handler copies the shared flag, not this, and sets it.
 */
#include "balance/remote/RemoteConfigInitializationRoutine.h"

#include "balance/remote/RemoteConfigController.h"

namespace Game {

RemoteConfigInitializationRoutine::RemoteConfigInitializationRoutine() {
    RemoteConfigController::Init([isComplete = _isComplete] { *isComplete = true; });
}

}  // namespace Game
