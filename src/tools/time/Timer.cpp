/*
 * Subtracts scaled frame time from a countdown, which may fall below zero.
 */
#include "tools/time/Timer.h"

#include "engine/time/Time.h"

namespace Game::Common {

void Timer::Update() {
    _timeLeft -= Engine::Time::DeltaTime();
}

}  // namespace Game::Common
