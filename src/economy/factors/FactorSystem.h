#pragma once

#include <map>

#include "economy/factors/IFactorSystem.h"
#include "economy/factors/SourceListContainer.h"

namespace Game {

// Multiplies stats by boosts from registered sources. No boost exists yet,
// so every factor is 1; new boosts plug in as sources.
class FactorSystem final : public IFactorSystem {
public:
    void RegisterSource(const IFactorSource& source) override;
    float GetFactorValue(FactorType factorType) const override;

private:
    // Containers are made on first use.
    std::map<FactorType, SourceListContainer> _sourcesByType;
};

}  // namespace Game
