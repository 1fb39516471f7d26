/*
 * A range between two StageLevel records, stored as ids and resolved when asked for, so callers
 * must allow for a null bound.
 */
#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

class StageLevel;

class RangeStageLevel final : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "RangeStageLevel";

    const Models::StageLevel* ToIncluded() const;
    const Models::StageLevel* FromIncluded() const;

    std::string ConfigIdToIncluded;
    std::string ConfigIdFromIncluded;
};

}  // namespace Models
