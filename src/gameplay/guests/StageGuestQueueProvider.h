#pragma once

#include <memory>
#include <vector>

#include "gameplay/guests/StageGuestQueue.h"

namespace Game::Waves {
class SpawnSceneData;
}

namespace Game::Systems::Stage::Guests {

// One queue per entrance of the scene, in scene order.
class StageGuestQueueProvider {
public:
    explicit StageGuestQueueProvider(const std::vector<Waves::SpawnSceneData*>& spawns);

    bool GetCanEnterAnyQueue() const;
    // Enters a random queue with room; throws when every queue is full.
    StageGuestQueue& EnterRandomQueue();

    const std::vector<std::unique_ptr<StageGuestQueue>>& Queues() const { return _queueList; }

private:
    std::vector<std::unique_ptr<StageGuestQueue>> _queueList;
    std::vector<StageGuestQueue*> _openQueues;
};

}  // namespace Game::Systems::Stage::Guests
