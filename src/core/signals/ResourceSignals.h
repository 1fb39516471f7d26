/*
 * Two signals that name the resource concerned but carry no amount. They are separate types and so
 * separate channels: a subscriber to one does not receive the other.
 */
#pragma once

#include "core/models/ResourceType.h"
#include "core/signals/ISignal.h"

namespace Game::Signals {

struct ResourceSignals {
    struct Added : ISignal {
        Added() = default;
        explicit Added(Models::ResourceType resourceType) : ResourceType(resourceType) {}

        Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    };
    struct Subtracted : ISignal {
        Subtracted() = default;
        explicit Subtracted(Models::ResourceType resourceType) : ResourceType(resourceType) {}

        Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    };
};

}  // namespace Game::Signals
