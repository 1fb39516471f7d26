#pragma once

#include "gameplay/stage/StageState.h"

namespace Models {
class StageLevel;
}
namespace Game::Systems::Stage::Boss {
class IStageBossInfo;
}

namespace Game::Systems::Stage {

class StageGameData;

class IStageSystem {
public:
    virtual ~IStageSystem() = default;
    virtual const Boss::IStageBossInfo& BossInfo() const = 0;
    virtual Game::StageState StageState() const = 0;
    virtual int StageIndex() const = 0;
    virtual int WaveIndex() const = 0;
    // Every wave of the current stage is done.
    virtual bool CanStartBoss() const = 0;
    virtual const StageGameData* StageData() const = 0;
    virtual const Models::StageLevel* StageLevel() const = 0;
    // The boss button: starts the fight when it is available.
    virtual void RequestBossFight() = 0;
    // The cancel button: ends a running fight as cancelled.
    virtual void CancelBossFight() = 0;
};

}  // namespace Game::Systems::Stage
