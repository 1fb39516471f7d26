#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "core/models/StageType.h"

namespace Models {

// The identity of one stage; Number is shown as the stage's sub-level.
class StageLevel final : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "StageLevel";

    Models::StageType Type = Models::StageType::None;
    std::int32_t Level = 0;
    std::int32_t Number = 0;
};

}  // namespace Models
