/*
 * Draws a random float, passing both bounds on as set, without sorting them.
 */
#include "tools/ranges/RangeFloat.h"

#include "engine/platform/Random.h"

namespace Velto::Tools {

float RangeFloat::GetRandom() const {
    return Engine::Random::Range(min, max);
}

}  // namespace Velto::Tools
