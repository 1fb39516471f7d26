#pragma once

#include "tools/delegates/CallbackList.h"

namespace Game::Waves {
class SpawnSceneData;
}

namespace Game::Systems::Stage::Guests {

// One entrance queue. It keeps only a count: each guest tracks its own place.
class StageGuestQueue {
public:
    explicit StageGuestQueue(const Waves::SpawnSceneData& spawnSceneData, int maxCount = 6)
        : _maxCount(maxCount), _spawnSceneData(&spawnSceneData) {}

    int MaxCount() const { return _maxCount; }
    int Count() const { return _count; }
    bool CanEnter() const { return _count < _maxCount; }
    const Waves::SpawnSceneData& SpawnSceneData() const { return *_spawnSceneData; }

    // Throws when the queue is full.
    void Enter();
    // Throws when the queue is empty.
    void Exit();

    Velto::Tools::CallbackList<void()> EnterSignal;
    Velto::Tools::CallbackList<void()> ExitSignal;

private:
    int _maxCount;
    const Waves::SpawnSceneData* _spawnSceneData;
    int _count = 0;
};

}  // namespace Game::Systems::Stage::Guests
