/*
 * Describes one stage: its identity, its boss, its guest mix and its waves. Links to other records
 * are stored as ids and resolved by the accessors.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/models/ConfigRecord.h"

namespace Models {
// Only pointers to these types appear here, so code that reads their fields must include their
// headers.
class StageBoss;
class StageLevel;
}  // namespace Models

namespace Models::Stage {

class GuestSpawnChance;

class StageData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "StageData";

    const Models::StageBoss* Boss() const;
    const Models::StageLevel* StageLevel() const;
    // Resolved on the first call and kept.
    const std::vector<const GuestSpawnChance*>& GuestsSpawnChances() const;

    std::string ConfigIdBoss;
    std::string ConfigIdStageLevel;
    std::vector<std::string> ConfigIdGuestsSpawnChances;
    std::int32_t WavesAmount = 0;
    std::int32_t FoesPerWaveAmount = 0;
    float SpawnDelay = 0.0f;

private:
    // Mutable so that the const accessor can fill it. No value means not resolved yet, which
    // differs from a resolved but empty list.
    mutable std::optional<std::vector<const GuestSpawnChance*>> _guestsSpawnChances;
};

}  // namespace Models::Stage
