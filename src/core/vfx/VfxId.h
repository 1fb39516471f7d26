/*
 * Fixed integer ids of effects; their values serve as pool keys.
 */
#pragma once

#include <cstdint>

namespace Game::Vfx {

enum class VfxId : std::int32_t {
    Poof = 0,
    BucksShort = 1,
    BucksLong = 2,
};

}  // namespace Game::Vfx
