/*
 * Indexes the listed views by class, skipping null handles and throwing on a repeat. typeid(*view)
 * gives the object's runtime class, so Create finds only an exact match.
 */
#include "screens/hud/HudControllerFactory.h"

namespace Game::Ui::Hud {

HudControllerFactory::HudControllerFactory(const HudViewList& viewList) {
    for (const auto& handle : viewList.Views) {
        HudView<>* view = handle.Get();
        if (view == nullptr) continue;
        if (!_viewByTypeMap.emplace(typeid(*view), view).second) {
            throw std::logic_error(
                fmt::format("The HUD lists view {0} twice", Velto::Tools::Log::TypeName::Short(typeid(*view))));
        }
    }
}

}  // namespace Game::Ui::Hud
