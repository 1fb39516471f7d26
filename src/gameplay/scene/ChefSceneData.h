#pragma once

#include <vector>

#include "gameplay/scene/ChefSpotSceneData.h"
#include "gameplay/scene/ChefStuffSceneData.h"

namespace Game::Systems::Chef {

class ChefView;
class ChefViewModel;

// The kitchen of the stage scene: stations, their props and the chef.
struct ChefSceneData {
    std::vector<ChefStuffSceneData> StuffList;
    std::vector<ChefSpotSceneData> SpotList;
    Chef::ChefViewModel* ChefViewModel = nullptr;
    Chef::ChefView* ChefView = nullptr;
};

}  // namespace Game::Systems::Chef
