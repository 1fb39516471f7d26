#pragma once

#include <cstdint>
#include <memory>

#include "core/models/ResourceType.h"
#include "core/signals/ISignalBus.h"
#include "economy/levels/ILevelSystem.h"
#include "economy/levels/LevelsSystemProfile.h"
#include "economy/levels/MilestonesController.h"
#include "profile/controller/ProfileManager.h"

namespace Game {

class IBalanceProvider;
class IResourcesSystem;

// The player's level, fed by the experience resource: reaching the current
// level's threshold raises the level by one and consumes the threshold.
// Kept in the section "Levels".
class LevelSystem final : public ILevelSystem, public Velto::Profile::ProfileManager<Data::LevelsSystemProfile> {
public:
    static constexpr const char* SectionName = "Levels";
    static constexpr Models::ResourceType ResourceType = Models::ResourceType::Experience;

    LevelSystem();

    LevelSystemSetup GetLevelsSystemSetup() const override;

protected:
    std::shared_ptr<Data::LevelsSystemProfile> CreateDefaultProfile() override;
    void OnProfileSet() override;

private:
    void OnExperienceChanged(int currentValue);
    // ceil((Level / X) ^ Y) of the milestone in force; not positive when
    // there is none or the curve gives no usable number.
    std::int32_t CalculateNextThreshold() const;
    void CheckLevelThreshold();
    // One level up; false when the check must stop.
    bool TryPassLevel();
    void ReportUnreachableLevel() const;

    IBalanceProvider& _balanceProvider;
    IResourcesSystem& _resourcesSystem;
    Signals::ISignalBus& _signalBus;
    MilestonesController _milestonesController;
    std::int32_t _currentExperienceAmount = 0;
    std::int32_t _nextExperienceThreshold = 0;
    // Set while a check runs: taking experience tells this system about it
    // again, and the running check goes on from the new amount instead of
    // starting a nested one, so a huge gain doesn't exhaust the stack.
    bool _checking = false;
};

}  // namespace Game
