/*
 * Phases of a boss fight; the controller's Update acts only in Fight.
 */
#pragma once

#include <cstdint>

namespace Game::Systems::Stage::Boss {

enum class StageBossState : std::int32_t {
    None = 0,
    Fight = 1,
    Finish = 2,
};

}  // namespace Game::Systems::Stage::Boss
