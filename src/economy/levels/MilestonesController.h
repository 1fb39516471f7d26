#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "balance/ConfigRegistry.h"

namespace Game {

// The experience curve's milestones by the level they start at, in config
// order (which is expected to be ascending).
class MilestonesController {
public:
    // A later milestone of the same level replaces the earlier one in its place.
    explicit MilestonesController(const RecordList<Models::Levels::LevelMilestone>& milestones);

    // The last milestone before the first one above `level`; null when the
    // first one is already above it.
    const Models::Levels::LevelMilestone* GetCurrentMilestone(int level) const;

private:
    std::vector<std::pair<std::int32_t, const Models::Levels::LevelMilestone*>> _milestones;
};

}  // namespace Game
