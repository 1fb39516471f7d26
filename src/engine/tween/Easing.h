#pragma once

#include <string_view>

#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    // Standard overshoot of the back curves (about 10 %).
    static constexpr float BackOvershoot = 1.70158f;

    // Eased progress for t in 0..1 (t is clamped).
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
    // Accepts the enumerator names ("OutBack") and "Default"; for data files.
    static bool TryParse(std::string_view name, Ease& out);
};

}  // namespace Engine
