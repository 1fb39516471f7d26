#pragma once

#include <string_view>

#include "balance/models/FormulaBase.h"
#include "core/math/GameMath.h"

namespace Models {

class FormulaPower final : public FormulaBase {
public:
    static constexpr std::string_view KindName = "FormulaPower";

    // The game's power rule, not powf: the two differ in the last bit now and
    // then, which can flip a rounded value.
    float GetValue(float arg) const override { return Game::GameMath::Curve(Base, Factor, arg); }

    float Base = 0.0f;
    float Factor = 0.0f;
};

}  // namespace Models
