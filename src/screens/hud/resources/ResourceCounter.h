/*
 * Gives the HUD's resource counters a common interface and a shared start-up. A caller holding a
 * ResourceCounter can ask for its resource type and hand it the resources system and a model; the
 * templated base stores the setup and the model, then calls the argument-free Initialize hook.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/models/ResourceType.h"
#include "screens/hud/resources/ResourceCounterModel.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game {
class IResourcesSystem;
}

namespace Game::Ui::Hud {

// One resource amount on the HUD.
class ResourceCounter : public Velto::Tools::RequiredFieldsComponent {
public:
    virtual Models::ResourceType ResourceType() const = 0;
    virtual void Initialize(IResourcesSystem& resourcesSystem, std::unique_ptr<ResourceCounterModel> model) = 0;
};

// A counter whose resource has a TSetup (standard, restorable) setup.
template <class TSetup>
class ResourceCounterBase : public ResourceCounter {
public:
    Models::ResourceType resourceType = Models::ResourceType::Unknown;

    Models::ResourceType ResourceType() const override { return resourceType; }
    void Initialize(IResourcesSystem& resourcesSystem, std::unique_ptr<ResourceCounterModel> model) override;

    // Null until the two-argument Initialize has run; the counter owns the model.
    ResourceCounterModel* Model() const { return _model.get(); }
    const std::optional<TSetup>& Setup() const { return _setup; }

protected:
    // Runs once setup and model are stored, so an override can use both. Overriding it hides the
    // two-argument Initialize in the derived class, which stays callable through ResourceCounter.
    virtual void Initialize() = 0;

private:
    std::unique_ptr<ResourceCounterModel> _model;
    std::optional<TSetup> _setup;
};

}  // namespace Game::Ui::Hud

#include "economy/resources/IResourcesSystem.h"

namespace Game::Ui::Hud {

// Defined below the second include because the call to GetResourceSetup needs the complete
// IResourcesSystem. resourceType selects the setup, so it must be filled in before this runs.
template <class TSetup>
void ResourceCounterBase<TSetup>::Initialize(IResourcesSystem& resourcesSystem,
                                             std::unique_ptr<ResourceCounterModel> model) {
    _setup = resourcesSystem.GetResourceSetup<TSetup>(resourceType);
    _model = std::move(model);
    Initialize();
}

}  // namespace Game::Ui::Hud
