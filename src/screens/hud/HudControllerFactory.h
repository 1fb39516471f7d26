#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "screens/hud/HudViewList.h"
#include "tools/log/TypeName.h"

namespace Game::Ui::Hud {

// Makes HUD controllers and hands each the view of its class. Two views of
// one class, or a controller whose view is missing, are errors.
class HudControllerFactory {
public:
    explicit HudControllerFactory(const HudViewList& viewList);

    template <class T>
    std::unique_ptr<T> Create() const {
        auto controller = std::make_unique<T>();
        const auto it = _viewByTypeMap.find(controller->ViewType());
        if (it == _viewByTypeMap.end()) {
            throw std::logic_error(fmt::format("The HUD has no view {0}",
                                               Velto::Tools::Log::TypeName::Short(typeid(typename T::ViewClass))));
        }
        controller->SetView(*it->second);
        return controller;
    }

private:
    std::unordered_map<std::type_index, HudView<>*> _viewByTypeMap;
};

}  // namespace Game::Ui::Hud
