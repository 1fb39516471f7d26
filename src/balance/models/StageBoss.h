/*
 * Config record that points to its boss by config id; Boss() turns the id into a BossData record.
 */
#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

namespace Stage {
class BossData;
}

class StageBoss final : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "StageBoss";

    const Stage::BossData* Boss() const;

    std::string ConfigIdBoss;
};

}  // namespace Models
