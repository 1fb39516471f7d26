/*
 * Deployment environments a client start can name, with fixed integer values.
 */
#pragma once

#include <cstdint>

namespace Game {

enum class RemoteConfigEnvironment : std::int32_t {
    Development = 0,
    Stage = 1,
    Production = 2,
};

}  // namespace Game
