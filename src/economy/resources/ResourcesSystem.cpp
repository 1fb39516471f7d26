/*
 * Builds a controller for each resource kind it runs, hands it a model, a view and a record, and
 * then forwards calls to it by kind. The constructor creates the controllers before applying the
 * config, because the config is handed out by walking their list. Records come later, when the
 * profile section is set. The section's map and the controller receive the same record object, and
 * kinds missing from a saved section are filled in with default records.
 */
#include "economy/resources/ResourcesSystem.h"

#include <fmt/format.h>

#include "balance/models/ResourceModelBase.h"
#include "balance/models/resources/ResourceData.h"
#include "balance/models/resources/ResourceView.h"
#include "core/services/SL.h"
#include "economy/EnumText.h"
#include "economy/resources/ResourceRestorableController.h"
#include "economy/resources/ResourceStandardController.h"
#include "tools/log/Log.h"

namespace Game {

using Models::ResourceType;
using Velto::Profile::UniversalProfileContainer;
using Velto::Tools::Log::Log;

ResourcesSystem::ResourcesSystem()
    : ProfileManager(SectionName),
      _balanceProvider(Services::SL::Resolve<IBalanceProvider>()),
      _signalBus(Services::SL::Resolve<Signals::ISignalBus>()) {
    CreateControllers();
    ApplyConfig();
}

void ResourcesSystem::CreateControllers() {
    // This order is also the order of the kinds in a fresh section.
    for (const ResourceType type : {ResourceType::Soft, ResourceType::Hard, ResourceType::Experience,
                                    ResourceType::AwakeningToken, ResourceType::EnhancementToken}) {
        AddController(type, std::make_unique<ResourceStandardController>(type, _signalBus));
    }
    // These kinds need the restorable controller, because their records carry a countdown that a
    // plain ResourceProfile has no field for.
    for (const ResourceType type : {ResourceType::Key1, ResourceType::Key2}) {
        AddController(type, std::make_unique<ResourceRestorableController>(type, _signalBus));
    }
}

void ResourcesSystem::AddController(ResourceType resourceType, std::unique_ptr<IResourceController> controller) {
    // The array holds a bare pointer while _controllers owns the object, so the pointer has to be
    // read before the move below empties the unique_ptr. For a kind numbered 16 or more, at()
    // throws instead of writing past the array.
    _controllersByType.at(static_cast<std::size_t>(resourceType)) = controller.get();
    _controllers.emplace_back(resourceType, std::move(controller));
}

void ResourcesSystem::ApplyConfig() {
    const BalanceModel* balance = _balanceProvider.Model();
    for (auto& [type, controller] : _controllers) {
        // Both stay null when there is no balance or no entry of this kind, and null is then
        // passed on to the controller as well.
        const Models::ResourceModelBase* model = nullptr;
        const Models::Resources::ResourceView* view = nullptr;
        if (balance != nullptr) {
            // The first entry with a model of this kind wins; later duplicates are ignored, here
            // and among the views.
            for (const Models::Resources::ResourceData* data : balance->ResourceDatas) {
                const Models::ResourceModelBase* candidate = data->ResourceModel();
                if (candidate != nullptr && candidate->Type == type) {
                    model = candidate;
                    break;
                }
            }
            for (const Models::Resources::ResourceView* candidate : balance->ResourceViews) {
                if (candidate->Type == type) {
                    view = candidate;
                    break;
                }
            }
        }
        controller->SetModel(model);
        controller->SetView(view);
    }
}

std::shared_ptr<Data::ResourcesProfile> ResourcesSystem::CreateDefaultProfile() {
    auto profile = std::make_shared<Data::ResourcesProfile>();
    for (auto& [type, controller] : _controllers) {
        profile->ResourceProfilesByType[type] = controller->GetProfileContainer();
    }
    return profile;
}

void ResourcesSystem::OnProfileSet() {
    Data::ResourcesProfile& profile = *Profile();
    auto& containers = profile.ResourceProfilesByType;
    // Absent kinds are gathered here and get default records after the saved ones have been handed
    // out. A section that holds just Soft keeps it in front and gains the others behind it in
    // controller order.
    std::vector<std::pair<ResourceType, IResourceController*>> missing;
    for (auto& [type, controller] : _controllers) {
        const auto it = containers.find(type);
        if (it == containers.end()) {
            missing.emplace_back(type, controller.get());
            continue;
        }
        // The cast gives null for an empty container or a record of an unrelated class. A
        // restorable record passes, since it derives from ResourceProfile, so the controller has
        // the last word and HasProfile reports it.
        controller->SetProfile(std::dynamic_pointer_cast<Data::ResourceProfile>(it->second.Profile));
        if (!controller->HasProfile()) {
            // A rejected record can't be counted on: the kind goes on from 0
            // with a record of its own flavour, which is saved from now on.
            UniversalProfileContainer container = controller->GetProfileContainer();
            // The static_cast relies on the controller's record deriving from ResourceProfile; a
            // new kind of controller must keep to that.
            static_cast<Data::ResourceProfile&>(*container.Profile).ResourceAmount = 0;
            GiveRecord(*controller, profile, type, std::move(container));
        }
    }
    for (auto& [type, controller] : missing) {
        GiveRecord(*controller, profile, type, controller->GetProfileContainer());
    }
}

void ResourcesSystem::GiveRecord(IResourceController& controller, Data::ResourcesProfile& profile,
                                 ResourceType resourceType, UniversalProfileContainer container) {
    // The pointer is taken before the container is moved into the map. Sharing one object matters:
    // with a copy, later changes to the controller's record wouldn't reach the section.
    auto record = std::dynamic_pointer_cast<Data::ResourceProfile>(container.Profile);
    profile.ResourceProfilesByType[resourceType] = std::move(container);
    controller.SetProfile(std::move(record));
}

IResourceController* ResourcesSystem::Find(ResourceType resourceType) const {
    const auto index = static_cast<std::size_t>(resourceType);
    // A number beyond the array is treated like an empty slot. The index is unsigned, so a
    // negative kind becomes a huge number and fails the same check.
    IResourceController* controller = index < _controllersByType.size() ? _controllersByType[index] : nullptr;
    if (controller == nullptr) {
        Log::Error(this, fmt::format("There is no resource with type \"{0}\"", EnumText::Of(resourceType)));
    }
    return controller;
}

void ResourcesSystem::AddResource(ResourceType resourceType, int value) {
    if (IResourceController* controller = Find(resourceType)) controller->AddResource(value);
}

// False for a kind without a controller, so the caller can't take the miss for a successful
// payment.
bool ResourcesSystem::TrySubtractResource(ResourceType resourceType, int value) {
    IResourceController* controller = Find(resourceType);
    return controller != nullptr && controller->TrySubtractResource(value);
}

// A kind without a controller reads as 0, which differs from an empty balance just by the logged
// error.
int ResourcesSystem::GetResourceAmount(ResourceType resourceType) const {
    const IResourceController* controller = Find(resourceType);
    return controller != nullptr ? controller->GetResourceAmount() : 0;
}

// For a kind without a controller the listener is dropped, and the log entry is the one sign of
// it.
void ResourcesSystem::SubscribeToAmountChangedEvent(ResourceType resourceType, const AmountChangedListener& listener) {
    if (IResourceController* controller = Find(resourceType)) controller->AddValueChangedListener(listener);
}

void ResourcesSystem::UnsubscribeToAmountChangedEvent(ResourceType resourceType,
                                                      const AmountChangedListener& listener) {
    if (IResourceController* controller = Find(resourceType)) controller->RemoveValueChangedListener(listener);
}

// Null for a kind without a controller, so callers have to check before using the setup.
std::shared_ptr<const ResourceSetup> ResourcesSystem::GetResourceSetup(ResourceType resourceType) {
    IResourceController* controller = Find(resourceType);
    return controller != nullptr ? controller->GetSetup() : nullptr;
}

std::vector<ResourceType> ResourcesSystem::ResourceTypes() const {
    std::vector<ResourceType> types;
    types.reserve(_controllers.size());
    for (const auto& entry : _controllers) types.push_back(entry.first);
    return types;
}

}  // namespace Game
