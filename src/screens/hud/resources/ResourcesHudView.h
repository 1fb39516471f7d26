#pragma once

#include <vector>

#include "screens/hud/HudView.h"

namespace Game::Ui::Hud {

class ResourceCounter;

struct ResourcesHudViewMainModel {};

// The row of resource amounts.
class ResourcesHudView : public HudView<ResourcesHudViewMainModel> {
public:
    std::vector<ResourceCounter*> resourceCounters;
};

}  // namespace Game::Ui::Hud
