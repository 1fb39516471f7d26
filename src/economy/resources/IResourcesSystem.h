/*
 * Declares how the rest of the game reads, changes and watches resource amounts, addressed by
 * kind. Callers can ask for a setup in its base form or as a concrete class; the typed form is
 * built on the virtual one, so an implementation supplies only the latter.
 */
#pragma once

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/models/ResourceType.h"
#include "economy/EnumText.h"
#include "economy/resources/AmountListeners.h"
#include "economy/resources/ResourceSetup.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"

namespace Game {

// The player's amounts of every resource kind.
class IResourcesSystem {
public:
    using AmountChangedListener = AmountListeners::Listener;

    virtual ~IResourcesSystem() = default;

    virtual void AddResource(Models::ResourceType resourceType, int value) = 0;
    virtual bool TrySubtractResource(Models::ResourceType resourceType, int value) = 0;
    // A caller that follows an amount reads it here once and takes later values from its listener,
    // as the level system does.
    virtual int GetResourceAmount(Models::ResourceType resourceType) const = 0;
    // The listener receives the new amount.
    virtual void SubscribeToAmountChangedEvent(Models::ResourceType resourceType,
                                               const AmountChangedListener& listener) = 0;
    // AmountListeners finds the entry with ==, so an equal delegate is enough and the original
    // object need not be kept.
    virtual void UnsubscribeToAmountChangedEvent(Models::ResourceType resourceType,
                                                 const AmountChangedListener& listener) = 0;
    // None for a kind without a controller.
    virtual std::shared_ptr<const ResourceSetup> GetResourceSetup(Models::ResourceType resourceType) = 0;

    // The kind's setup when it is a TSetup; none otherwise.
    template <class TSetup>
    std::optional<TSetup> GetResourceSetup(Models::ResourceType resourceType) {
        // The call has no template argument, so it reaches the virtual overload. The local pointer
        // keeps the setup alive until the copy is made.
        const std::shared_ptr<const ResourceSetup> setup = GetResourceSetup(resourceType);
        // A missing setup is a normal answer and isn't logged, unlike a setup of another class.
        if (setup == nullptr) return std::nullopt;
        if (const auto* typed = dynamic_cast<const TSetup*>(setup.get())) return *typed;
        Velto::Tools::Log::Log::Error(this, fmt::format("Resource \"{0}\" has \"{1}\" setup type.",
                                                         EnumText::Of(resourceType),
                                                         Velto::Tools::Log::TypeName::Short(typeid(*setup))));
        return std::nullopt;
    }
};

}  // namespace Game
