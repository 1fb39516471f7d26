/*
 * Lets callers read the level, its experience and threshold together.
 */
#pragma once

#include "economy/levels/LevelSystemSetup.h"

namespace Game {

class ILevelSystem {
public:
    virtual ~ILevelSystem() = default;

    virtual LevelSystemSetup GetLevelsSystemSetup() const = 0;
};

}  // namespace Game
