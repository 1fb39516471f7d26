/*
 * A straight-line formula: K is the slope and B the value at argument 0.
 */
#pragma once

#include <string_view>

#include "balance/models/FormulaBase.h"

namespace Models {

class FormulaLine final : public FormulaBase {
public:
    static constexpr std::string_view KindName = "FormulaLine";

    // With K 0.5 and B 3, an argument of 4 gives 5.
    float GetValue(float arg) const override { return K * arg + B; }

    float K = 0.0f;
    float B = 0.0f;
};

}  // namespace Models
