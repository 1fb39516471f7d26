#pragma once

namespace Velto::Tools {

// An inclusive integer range set in data.
struct RangeInt {
    int min = 0;
    int max = 0;

    int Min() const { return min; }
    int Max() const { return max; }
    int Length() const { return max - min; }
    // Uniform from min to max, both included.
    int GetRandom() const;
};

}  // namespace Velto::Tools
