#pragma once

#include <cmath>

#include "ui/bindings/IEqualityComparer.h"

namespace Game::Ui {

// Floats within the precision of each other are equal (a difference of
// exactly the precision counts as equal; NaN equals nothing).
class FloatEqualityComparer final : public IEqualityComparer<float> {
public:
    explicit FloatEqualityComparer(float precision) : _precision(precision) {}

    bool Equals(const float& x, const float& y) const override { return std::fabs(x - y) <= _precision; }
    // Tolerant equality is not transitive, so one bucket is the only hash
    // under which equal values always hash alike.
    int GetHashCode(const float& /*value*/) const override { return -1; }

private:
    float _precision;
};

}  // namespace Game::Ui
