#pragma once

#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

// A value as a function of one argument (the stage index); single precision.
class FormulaBase : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "FormulaBase";

    virtual float GetValue(float arg) const = 0;
};

}  // namespace Models
