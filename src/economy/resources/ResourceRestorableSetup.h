#pragma once

#include "economy/resources/ResourceSetup.h"
#include "tools/delegates/Delegate.h"

namespace Game {

class ResourceRestorableSetup : public ResourceSetup {
public:
    using TimeLeftDelegate = Velto::Tools::Delegate<float()>;

    ResourceRestorableSetup() = default;
    ResourceRestorableSetup(const Models::Resources::ResourceView* resourceView, int currentAmount,
                            TimeLeftDelegate getTimeLeftDelegate)
        : ResourceSetup(resourceView), CurrentAmount(currentAmount), GetTimeLeftDelegate(std::move(getTimeLeftDelegate)) {}

    bool operator==(const ResourceRestorableSetup&) const = default;

    // The amount when the setup was made.
    int CurrentAmount = 0;
    // The live countdown of the resource, read whenever it is shown.
    TimeLeftDelegate GetTimeLeftDelegate;
};

}  // namespace Game
