#pragma once

#include "ui/bindings/View.h"

namespace Game::Ui::Hud {

// HudView<> is the base of every view of the HUD template; HudView<TModel>
// also owns its model, which controllers write and the view reads.
template <class TModel = void>
class HudView;

template <>
class HudView<void> : public View<void> {
protected:
    HudView() = default;
};

template <class TModel>
class HudView : public HudView<void> {
public:
    TModel& Model() { return _model; }
    const TModel& Model() const { return _model; }

protected:
    HudView() = default;

private:
    TModel _model{};
};

}  // namespace Game::Ui::Hud
