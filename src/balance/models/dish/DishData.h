/*
 * Describes one dish by type, rarity and name. A record whose fields were not filled in reads as a
 * common burger without a name.
 */
#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "core/models/DishType.h"
#include "core/models/Rarity.h"

namespace Models::Dish {

class DishData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "DishData";

    Models::DishType DishType = Models::DishType::Burger;
    Models::Rarity Rarity = Models::Rarity::Common;
    std::string Name;
};

}  // namespace Models::Dish
