/*
 * Binds a controller to its view class at compile time. ViewType gives the key by which the
 * factory finds the view; SetView checks the class, stores the pointer without owning it and then
 * calls OnViewSet, where View() is already usable.
 */
#pragma once

#include <stdexcept>

#include "screens/hud/IHudController.h"

namespace Game::Ui::Hud {

template <class TView>
class HudController : public IHudController {
public:
    using ViewClass = TView;

    std::type_index ViewType() const override { return typeid(TView); }
    void SetView(HudView<>& view) override {
        _view = dynamic_cast<TView*>(&view);
        if (_view == nullptr) throw std::logic_error("A HUD controller got a view of another class");
        OnViewSet();
    }
    TView* View() const { return _view; }

protected:
    virtual void OnViewSet() {}

private:
    TView* _view = nullptr;
};

}  // namespace Game::Ui::Hud
