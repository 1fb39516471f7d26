#pragma once

#include <map>

#include "core/models/ChefInteractiveType.h"

namespace Game::Systems::Chef {

struct ChefSceneData;
class ChefStuffView;

// The station props by station.
class ChefStuffViewController {
public:
    // Throws std::invalid_argument when two props share a station.
    explicit ChefStuffViewController(const ChefSceneData& sceneData);

    // A station without a prop does nothing.
    void PlayStuffAnimation(Models::ChefInteractiveType chefActionId);
    void PlayStuffAnimation(Models::ChefInteractiveType chefActionId, float delay);

    // nullptr for a station without a prop.
    ChefStuffView* FindStuffView(Models::ChefInteractiveType chefActionId) const;

private:
    const ChefSceneData& _sceneData;
    std::map<Models::ChefInteractiveType, ChefStuffView*> _stuffViewList;
};

}  // namespace Game::Systems::Chef
