#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "balance/IBalanceProvider.h"
#include "core/signals/ISignalBus.h"
#include "economy/resources/IResourceController.h"
#include "economy/resources/IResourcesSystem.h"
#include "economy/resources/ResourcesProfile.h"
#include "profile/controller/ProfileManager.h"

namespace Game {

// Keeps the amounts of the seven resource kinds in the section "Resources".
// Each kind is run by its controller; kinds without one report the miss.
class ResourcesSystem final : public IResourcesSystem, public Velto::Profile::ProfileManager<Data::ResourcesProfile> {
public:
    static constexpr const char* SectionName = "Resources";

    ResourcesSystem();

    void AddResource(Models::ResourceType resourceType, int value) override;
    bool TrySubtractResource(Models::ResourceType resourceType, int value) override;
    int GetResourceAmount(Models::ResourceType resourceType) const override;
    void SubscribeToAmountChangedEvent(Models::ResourceType resourceType,
                                       const AmountChangedListener& listener) override;
    void UnsubscribeToAmountChangedEvent(Models::ResourceType resourceType,
                                         const AmountChangedListener& listener) override;
    std::shared_ptr<const ResourceSetup> GetResourceSetup(Models::ResourceType resourceType) override;
    using IResourcesSystem::GetResourceSetup;

    // The kinds that have a controller, in their fixed order.
    std::vector<Models::ResourceType> ResourceTypes() const;

protected:
    std::shared_ptr<Data::ResourcesProfile> CreateDefaultProfile() override;
    void OnProfileSet() override;

private:
    void CreateControllers();
    void ApplyConfig();
    void AddController(Models::ResourceType resourceType, std::unique_ptr<IResourceController> controller);
    // Logs the miss and returns null for a kind without a controller.
    IResourceController* Find(Models::ResourceType resourceType) const;
    void GiveRecord(IResourceController& controller, Data::ResourcesProfile& profile,
                    Models::ResourceType resourceType, Velto::Profile::UniversalProfileContainer container);

    IBalanceProvider& _balanceProvider;
    Signals::ISignalBus& _signalBus;
    std::vector<std::pair<Models::ResourceType, std::unique_ptr<IResourceController>>> _controllers;
    // Indexed by the kind's number, for look-ups without a search.
    std::array<IResourceController*, 16> _controllersByType{};
};

}  // namespace Game
