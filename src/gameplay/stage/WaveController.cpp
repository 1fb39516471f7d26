/*
 * Counts kills down from StartWave's amount, ignoring them in waves that cannot end.
 */
#include "gameplay/stage/WaveController.h"

namespace Game::Systems::Stage {

void WaveController::OnFoeKilled() {
    if (!_canEnd) return;
    --_foesLeft;
    if (_foesLeft <= 0) WaveEndEvent.Invoke();
}

}  // namespace Game::Systems::Stage
