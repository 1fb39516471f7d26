/*
 * Turns experience into levels. The constructor subscribes to the experience amount, and
 * OnProfileSet reads that amount and computes the first threshold. After that, a change of the
 * amount runs CheckLevelThreshold, which repeats TryPassLevel until it returns false. TryPassLevel
 * pays the threshold out of the same resource, so its own subtraction comes back through
 * OnExperienceChanged and updates the amount the loop reads.
 */
#include "economy/levels/LevelSystem.h"

#include <limits>

#include <fmt/format.h>

#include "balance/IBalanceProvider.h"
#include "balance/models/levels/LevelMilestone.h"
#include "core/math/GameMath.h"
#include "core/services/SL.h"
#include "core/signals/LevelSignals.h"
#include "economy/resources/IResourcesSystem.h"
#include "tools/log/Log.h"

namespace Game {

using Velto::Tools::Log::Log;

namespace {

const RecordList<Models::Levels::LevelMilestone>& MilestonesOf(const IBalanceProvider& balanceProvider) {
    // Static because the function returns a reference to it.
    static const RecordList<Models::Levels::LevelMilestone> none;
    const BalanceModel* balance = balanceProvider.Model();
    return balance != nullptr ? balance->LevelMilestones : none;
}

// Holds the flag for one scope, so an exception during the check clears it too.
class CheckScope {
public:
    explicit CheckScope(bool& flag) : _flag(flag) { _flag = true; }
    ~CheckScope() { _flag = false; }
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

LevelSystem::LevelSystem()
    : ProfileManager(SectionName),
      _balanceProvider(Services::SL::Resolve<IBalanceProvider>()),
      _resourcesSystem(Services::SL::Resolve<IResourcesSystem>()),
      _signalBus(Services::SL::Resolve<Signals::ISignalBus>()),
      _milestonesController(MilestonesOf(_balanceProvider)) {
    _resourcesSystem.SubscribeToAmountChangedEvent(
        ResourceType, IResourcesSystem::AmountChangedListener(this, &LevelSystem::OnExperienceChanged));
}

std::shared_ptr<Data::LevelsSystemProfile> LevelSystem::CreateDefaultProfile() {
    return std::make_shared<Data::LevelsSystemProfile>();
}

void LevelSystem::OnProfileSet() {
    _currentExperienceAmount = _resourcesSystem.GetResourceAmount(ResourceType);
    // Must come before the check: the threshold starts at 0, which TryPassLevel treats as an
    // unreachable level.
    _nextExperienceThreshold = CalculateNextThreshold();
    CheckLevelThreshold();
}

LevelSystemSetup LevelSystem::GetLevelsSystemSetup() const {
    // Without a profile the level shows as 0, while a new profile starts at 1.
    return LevelSystemSetup{Profile() != nullptr ? Profile()->Level : 0, _currentExperienceAmount,
                            _nextExperienceThreshold};
}

void LevelSystem::OnExperienceChanged(int currentValue) {
    _currentExperienceAmount = currentValue;
    CheckLevelThreshold();
}

std::int32_t LevelSystem::CalculateNextThreshold() const {
    const Models::Levels::LevelMilestone* milestone = _milestonesController.GetCurrentMilestone(Profile()->Level);
    if (milestone == nullptr) return 0;
    // At level 5 with X 2 and Y 2 this is 2.5 ^ 2 = 6.25, so the threshold becomes 7.
    const float power = GameMath::Pow(static_cast<float>(Profile()->Level) / milestone->X, milestone->Y);
    return GameMath::CeilToInt(power);
}

void LevelSystem::CheckLevelThreshold() {
    if (Profile() == nullptr || _checking) return;
    CheckScope scope(_checking);
    // Each pass consumes at least one point of experience, so this ends.
    while (TryPassLevel()) {
    }
}

bool LevelSystem::TryPassLevel() {
    // A threshold of 0 costs nothing, so without this stop the level would climb without using up
    // experience.
    if (_nextExperienceThreshold <= 0) {
        ReportUnreachableLevel();
        return false;
    }
    if (_currentExperienceAmount < _nextExperienceThreshold) return false;
    std::int32_t& level = Profile()->Level;
    if (level == std::numeric_limits<std::int32_t>::max()) {
        Log::Error(this, fmt::format("Level {0} is the highest level", level));
        return false;
    }
    level += 1;
    _signalBus.Fire(Signals::LevelSignals::LevelIncreased(level));
    // Keeps the price of the level just passed, since the next line overwrites it. With thresholds
    // 1, 4 and 9 for levels 1 to 3, an amount of 10 falls to 9, then to 5, and stops at level 3.
    const std::int32_t threshold = _nextExperienceThreshold;
    _nextExperienceThreshold = CalculateNextThreshold();
    // OnExperienceChanged runs inside this call, so the next pass compares the reduced amount.
    if (!_resourcesSystem.TrySubtractResource(ResourceType, threshold)) {
        Log::Error(this, fmt::format("Experience {0} is short of the threshold {1}", _currentExperienceAmount,
                                     threshold));
        return false;
    }
    return true;
}

void LevelSystem::ReportUnreachableLevel() const {
    const int level = Profile()->Level;
    const Models::Levels::LevelMilestone* milestone = _milestonesController.GetCurrentMilestone(level);
    if (milestone == nullptr) {
        Log::Error(this, fmt::format("There is no level milestone for level {0}", level));
        return;
    }
    Log::Error(this, fmt::format("The experience curve gives no positive threshold for level {0} (X {1}, Y {2})",
                                 level, milestone->X, milestone->Y));
}

}  // namespace Game
