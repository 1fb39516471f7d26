#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models::Stage {

class GuestData;

// Spawn weight of one guest kind on a stage.
class GuestSpawnChance final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "GuestSpawnChance";

    const GuestData* Guest() const;

    std::string ConfigIdGuest;
    std::int32_t Weight = 0;
};

}  // namespace Models::Stage
