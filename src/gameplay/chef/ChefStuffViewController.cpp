/*
 * Gives each kitchen prop in the scene data a view component and later finds that view by station
 * to play its animation. All views are created in the constructor, and the map is not changed
 * afterwards.
 */
#include "gameplay/chef/ChefStuffViewController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "gameplay/chef/ChefStuffView.h"
#include "gameplay/scene/ChefSceneData.h"

namespace Game::Systems::Chef {

ChefStuffViewController::ChefStuffViewController(const ChefSceneData& sceneData) : _sceneData(sceneData) {
    for (const ChefStuffSceneData& stuff : _sceneData.StuffList) {
        // The map holds one view per station, so a second one could not be reached through
        // FindStuffView.
        if (_stuffViewList.contains(stuff.ChefActionId)) {
            throw std::invalid_argument(
                fmt::format("A second prop for station {0}", Models::ToString(stuff.ChefActionId)));
        }
        // A prop without a scene object gets no view, and playing its station later is silently
        // ignored.
        if (stuff.ViewObject == nullptr) continue;
        ChefStuffView& view = stuff.ViewObject->AddComponent<ChefStuffView>();
        view.Init(stuff);
        // The map doesn't own the views. They are components of the scene objects, which must
        // still exist when an animation is played.
        _stuffViewList.emplace(stuff.ChefActionId, &view);
    }
}

void ChefStuffViewController::PlayStuffAnimation(Models::ChefInteractiveType chefActionId) {
    if (ChefStuffView* view = FindStuffView(chefActionId)) view->PlayAction();
}

void ChefStuffViewController::PlayStuffAnimation(Models::ChefInteractiveType chefActionId, float delay) {
    if (ChefStuffView* view = FindStuffView(chefActionId)) view->PlayAction(delay);
}

ChefStuffView* ChefStuffViewController::FindStuffView(Models::ChefInteractiveType chefActionId) const {
    const auto it = _stuffViewList.find(chefActionId);
    return it != _stuffViewList.end() ? it->second : nullptr;
}

}  // namespace Game::Systems::Chef
