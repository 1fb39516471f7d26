/*
 * Names one boss type; the asset address for the same type is held in a separate BossView record.
 */
#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "core/models/BossType.h"

namespace Models::Stage {

class BossData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "BossData";

    Models::BossType BossType = Models::BossType::Sumo;
    std::string Name;
};

}  // namespace Models::Stage
