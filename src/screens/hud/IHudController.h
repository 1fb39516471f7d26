#pragma once

#include <typeindex>

#include "screens/hud/HudView.h"

namespace Game::Ui::Hud {

// A controller of one HUD view: it reads the game and writes the view's model.
class IHudController {
public:
    virtual ~IHudController() = default;
    // The class of view it drives.
    virtual std::type_index ViewType() const = 0;
    virtual void SetView(HudView<>& view) = 0;
};

}  // namespace Game::Ui::Hud
