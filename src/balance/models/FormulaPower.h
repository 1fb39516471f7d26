#pragma once

#include <cmath>
#include <string_view>

#include "balance/models/FormulaBase.h"

namespace Models {

class FormulaPower final : public FormulaBase {
public:
    static constexpr std::string_view KindName = "FormulaPower";

    // std::pow on two floats stays in single precision.
    float GetValue(float arg) const override { return Base * std::pow(Factor, arg); }

    float Base = 0.0f;
    float Factor = 0.0f;
};

}  // namespace Models
