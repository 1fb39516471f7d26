/*
 * Picks the milestone of the experience curve that is in force at a level. Only pointers are
 * stored, so the balance records must outlive this object.
 */
#include "economy/levels/MilestonesController.h"

#include <algorithm>

#include "balance/models/levels/LevelMilestone.h"

namespace Game {

MilestonesController::MilestonesController(const RecordList<Models::Levels::LevelMilestone>& milestones) {
    for (const Models::Levels::LevelMilestone* milestone : milestones) {
        const auto it = std::find_if(_milestones.begin(), _milestones.end(), [milestone](const auto& entry) {
            return entry.first == milestone->LevelValue;
        });
        if (it != _milestones.end()) {
            it->second = milestone;
        } else {
            _milestones.emplace_back(milestone->LevelValue, milestone);
        }
    }
}

const Models::Levels::LevelMilestone* MilestonesController::GetCurrentMilestone(int level) const {
    const Models::Levels::LevelMilestone* current = nullptr;
    for (const auto& [levelValue, milestone] : _milestones) {
        // Starts of 1, 10 and 20 give the milestone of 10 for level 15. The scan ends at the first
        // higher start, so a lower one listed after it is not reached.
        if (levelValue > level) break;
        current = milestone;
    }
    return current;
}

}  // namespace Game
