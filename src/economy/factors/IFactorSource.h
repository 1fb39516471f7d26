#pragma once

#include "economy/factors/FactorType.h"

namespace Game {

// Something that boosts one factor; its value is read at every query.
class IFactorSource {
public:
    virtual ~IFactorSource() = default;

    virtual Game::FactorType FactorType() const = 0;
    virtual float FactorValue() const = 0;
};

}  // namespace Game
