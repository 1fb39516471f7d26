/*
 * Counts a resource's time down on the real-time ticker and pays RestoreValue when it runs out.
 * Ticking begins once a record is stored and ends in the destructor. The countdown lives in the
 * record next to the amount, so both are saved together.
 */
#include "economy/resources/ResourceRestorableController.h"

#include "economy/resources/LocalClock.h"
#include "tools/time/RealTimeTicker.h"

namespace Game {

using Velto::Tools::Time::RealTimeTicker;

namespace {

constexpr int UntilMidnight = -1;

}  // namespace

ResourceRestorableController::~ResourceRestorableController() {
    // The delegate must name the same object and method as the one added in OnProfileStored,
    // otherwise the ticker would keep calling a destroyed controller.
    RealTimeTicker::RemoveListener(RealTimeTicker::TickDelegate(this, &ResourceRestorableController::Tick));
}

Velto::Profile::UniversalProfileContainer ResourceRestorableController::GetProfileContainer() {
    auto profile = CreateDefaultRecord();
    // A new record starts with a whole period; left at 0, it would pay out on the first tick.
    profile->TimeLeft = static_cast<float>(GetRestoreTime());
    return Velto::Profile::UniversalProfileContainer::Create(std::move(profile));
}

std::shared_ptr<const ResourceRestorableSetup> ResourceRestorableController::GetConcreteSetup() {
    return std::make_shared<const ResourceRestorableSetup>(
        View(), GetResourceAmount(),
        ResourceRestorableSetup::TimeLeftDelegate(this, &ResourceRestorableController::GetTimeLeft));
}

int ResourceRestorableController::GetRestoreTime() const {
    if (Model() == nullptr) return 0;
    if (Model()->RestoreTime == UntilMidnight) return LocalClock::SecondsUntilNextMidnight();
    return Model()->RestoreTime;
}

float ResourceRestorableController::GetTimeLeft() const { return Profile() != nullptr ? Profile()->TimeLeft : 0.0f; }

void ResourceRestorableController::OnProfileStored() {
    // The ticker holds a handler once, so a second record doesn't tick twice.
    RealTimeTicker::AddListener(RealTimeTicker::TickDelegate(this, &ResourceRestorableController::Tick));
}

void ResourceRestorableController::Tick(float deltaRealTime) {
    // Without a model there is nothing to restore.
    if (Profile() == nullptr || Model() == nullptr) return;
    Data::ResourceRestorableProfile& profile = *Profile();
    profile.TimeLeft -= deltaRealTime;
    if (profile.TimeLeft > 0.0f) return;
    // At most one restoration per tick: a long gap doesn't pay several periods.
    AddResource(Model()->RestoreValue);
    // The next period starts in full and the overshoot is dropped: with 2 seconds left and a delta
    // of 5, the extra 3 aren't taken off it.
    if (Profile() != nullptr) Profile()->TimeLeft = static_cast<float>(GetRestoreTime());
}

}  // namespace Game
