/*
 * Links a dish type to the asset address inherited from SceneViewBase, keeping looks apart from
 * the DishData record.
 */
#pragma once

#include <string_view>

#include "balance/models/SceneViewBase.h"
#include "core/models/DishType.h"

namespace Models::Dish {

class DishView final : public Models::SceneViewBase {
public:
    static constexpr std::string_view KindName = "DishView";

    Models::DishType DishType = Models::DishType::Burger;
};

}  // namespace Models::Dish
