/*
 * A formula that ignores its argument and gives the same Value for every stage index.
 */
#pragma once

#include <string_view>

#include "balance/models/FormulaBase.h"

namespace Models {

class FormulaConst final : public FormulaBase {
public:
    static constexpr std::string_view KindName = "FormulaConst";

    float GetValue(float) const override { return Value; }

    float Value = 0.0f;
};

}  // namespace Models
