/*
 * Draws a random integer, passing both bounds on as set, without sorting them.
 */
#include "tools/ranges/RangeInt.h"

#include "engine/platform/Random.h"

namespace Velto::Tools {

int RangeInt::GetRandom() const {
    return Engine::Random::Range(min, max);
}

}  // namespace Velto::Tools
