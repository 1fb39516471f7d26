#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

// One instance. MaxDishesPerTable: how many dishes one guest table holds at once.
class GameConfig final : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "GameConfig";

    std::int32_t MaxDishesPerBossTable = 0;
    std::int32_t MaxDishesPerTable = 0;
};

}  // namespace Models
