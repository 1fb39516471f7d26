#pragma once

#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Ui {

// View<> is the base of every view; View<TModel> also owns its model, which
// is created with the view and never replaced: controllers write into it.
template <class TModel = void>
class View;

template <>
class View<void> : public Velto::Tools::RequiredFieldsComponent {
protected:
    View() = default;
};

template <class TModel>
class View : public View<void> {
public:
    TModel& Model() { return _model; }
    const TModel& Model() const { return _model; }

protected:
    View() = default;

private:
    TModel _model{};
};

}  // namespace Game::Ui
