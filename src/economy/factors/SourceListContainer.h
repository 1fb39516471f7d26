#pragma once

#include <vector>

#include "economy/factors/FactorType.h"
#include "economy/factors/IFactorSource.h"

namespace Game {

// The sources of one factor, in registration order. Sources are not owned:
// whoever registers one keeps it alive for the run.
class SourceListContainer {
public:
    explicit SourceListContainer(Game::FactorType factorType) : FactorType(factorType) {}

    Game::FactorType FactorType;
    std::vector<const IFactorSource*> SourceList;
};

}  // namespace Game
