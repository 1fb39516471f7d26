#pragma once

#include "balance/models/ResourceModelRestorable.h"
#include "economy/resources/ResourceController.h"
#include "economy/resources/ResourceRestorableProfile.h"
#include "economy/resources/ResourceRestorableSetup.h"

namespace Game {

// A resource that also grows by itself: RestoreValue every RestoreTime
// seconds of running time, counted on the real-time ticker.
class ResourceRestorableController final
    : public ResourceController<Data::ResourceRestorableProfile, Models::ResourceModelRestorable,
                                ResourceRestorableSetup> {
public:
    using ResourceController::ResourceController;
    ~ResourceRestorableController() override;

    Velto::Profile::UniversalProfileContainer GetProfileContainer() override;
    std::shared_ptr<const ResourceRestorableSetup> GetConcreteSetup() override;

    // Seconds of one period; RestoreTime -1 means until the next local midnight.
    int GetRestoreTime() const;
    float GetTimeLeft() const;

    void Tick(float deltaRealTime);

protected:
    void OnProfileStored() override;
};

}  // namespace Game
