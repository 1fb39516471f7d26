#pragma once

#include "economy/resources/ResourceSetup.h"

namespace Game {

class ResourceStandardSetup : public ResourceSetup {
public:
    ResourceStandardSetup() = default;
    ResourceStandardSetup(const Models::Resources::ResourceView* resourceView, int currentAmount)
        : ResourceSetup(resourceView), CurrentAmount(currentAmount) {}

    bool operator==(const ResourceStandardSetup&) const = default;

    // The amount when the setup was made.
    int CurrentAmount = 0;
};

}  // namespace Game
