#pragma once

#include "economy/factors/FactorType.h"
#include "economy/factors/IFactorSource.h"

namespace Game {

class IFactorSystem {
public:
    virtual ~IFactorSystem() = default;

    // A source already registered is not added again.
    virtual void RegisterSource(const IFactorSource& source) = 0;
    // The product of the factor's source values; 1 without sources.
    virtual float GetFactorValue(FactorType factorType) const = 0;
};

}  // namespace Game
