#pragma once

#include <memory>

#include "economy/resources/AmountListeners.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceSetup.h"
#include "profile/universal/UniversalProfileContainer.h"

namespace Models {
class ResourceModelBase;
namespace Resources {
class ResourceView;
}
}  // namespace Models

namespace Game {

// Runs one resource kind: its stored record, its config model and view, and
// the listeners of its amount.
class IResourceController {
public:
    virtual ~IResourceController() = default;

    // A record of another flavour is refused; the controller then holds none.
    virtual void SetProfile(std::shared_ptr<Data::ResourceProfile> profile) = 0;
    virtual void SetModel(const Models::ResourceModelBase* model) = 0;
    virtual void SetView(const Models::Resources::ResourceView* view) = 0;
    virtual void AddResource(int value) = 0;
    virtual bool TrySubtractResource(int value) = 0;
    // A fresh default record of the kind, in its container.
    virtual Velto::Profile::UniversalProfileContainer GetProfileContainer() = 0;
    virtual int GetResourceAmount() const = 0;
    virtual std::shared_ptr<const ResourceSetup> GetSetup() = 0;
    virtual void AddValueChangedListener(const AmountListeners::Listener& listener) = 0;
    virtual void RemoveValueChangedListener(const AmountListeners::Listener& listener) = 0;

    virtual bool HasProfile() const = 0;
};

}  // namespace Game
