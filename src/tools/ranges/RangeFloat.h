#pragma once

namespace Velto::Tools {

// A float range set in data.
struct RangeFloat {
    float min = 0.0f;
    float max = 0.0f;

    float Min() const { return min; }
    float Max() const { return max; }
    float Length() const { return max - min; }
    // Uniform between min and max.
    float GetRandom() const;
};

}  // namespace Velto::Tools
