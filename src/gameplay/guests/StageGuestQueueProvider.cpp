/*
 * Builds one queue per non-null spawn and lets a guest enter a random one among those with room.
 */
#include "gameplay/guests/StageGuestQueueProvider.h"

#include <stdexcept>

#include "engine/platform/Random.h"

namespace Game::Systems::Stage::Guests {

StageGuestQueueProvider::StageGuestQueueProvider(const std::vector<Waves::SpawnSceneData*>& spawns) {
    for (const Waves::SpawnSceneData* spawn : spawns) {
        // Null spawns are skipped, so a queue's index can differ from its spawn's.
        if (spawn != nullptr) _queueList.push_back(std::make_unique<StageGuestQueue>(*spawn));
    }
    _openQueues.reserve(_queueList.size());
}

bool StageGuestQueueProvider::GetCanEnterAnyQueue() const {
    for (const auto& queue : _queueList) {
        if (queue->CanEnter()) return true;
    }
    return false;
}

StageGuestQueue& StageGuestQueueProvider::EnterRandomQueue() {
    // Rebuilt on each call because the counts change in between; the constructor reserved room for
    // every queue, so filling it does not reallocate.
    _openQueues.clear();
    for (const auto& queue : _queueList) {
        if (queue->CanEnter()) _openQueues.push_back(queue.get());
    }
    if (_openQueues.empty()) throw std::logic_error("");
    const int last = static_cast<int>(_openQueues.size()) - 1;
    StageGuestQueue& queue = *_openQueues[static_cast<std::size_t>(Engine::Random::Range(0, last))];
    queue.Enter();
    return queue;
}

}  // namespace Game::Systems::Stage::Guests
