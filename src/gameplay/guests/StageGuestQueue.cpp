/*
 * Moves an entrance's count between zero and its maximum, firing a signal after each change so
 * listeners read the new count.
 */
#include "gameplay/guests/StageGuestQueue.h"

#include <stdexcept>

namespace Game::Systems::Stage::Guests {

void StageGuestQueue::Enter() {
    if (_count >= _maxCount) throw std::logic_error("");
    ++_count;
    EnterSignal.Invoke();
}

void StageGuestQueue::Exit() {
    if (_count <= 0) throw std::logic_error("");
    --_count;
    ExitSignal.Invoke();
}

}  // namespace Game::Systems::Stage::Guests
