#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "engine/math/Color.h"

namespace Models::Chef {

// How the chef's health bar looks while the health fraction is at most Value.
class ChefHealthStepsView final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "ChefHealthStepsView";

    const Engine::Color& BarColor() const { return barColor; }
    const Engine::Color& ShadowColor() const { return shadowColor; }

    // Stored as parsed from the config's colour strings.
    Engine::Color barColor;
    Engine::Color shadowColor;
    std::string SmileSpriteAssetId;
    float Value = 0.0f;
};

}  // namespace Models::Chef
