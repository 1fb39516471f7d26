#pragma once

#include "gameplay/stage/IWaveInfo.h"
#include "tools/delegates/CallbackList.h"

namespace Game::Systems::Stage {

// Counts the finished guests of one wave.
class WaveController final : public IWaveInfo {
public:
    int FoesLeft() const override { return _foesLeft; }
    bool CanEnd() const { return _canEnd; }

    void StartWave(int foesAmount, bool canEnd) {
        _foesLeft = foesAmount;
        _canEnd = canEnd;
    }
    // Counts one foe while the wave can end; raises WaveEndEvent at 0.
    void OnFoeKilled();

    Velto::Tools::CallbackList<void()> WaveEndEvent;

private:
    int _foesLeft = 0;
    bool _canEnd = false;
};

}  // namespace Game::Systems::Stage
