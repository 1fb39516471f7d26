/*
 * A record kind of its own that adds no fields to ConfigRecord.
 */
#pragma once

#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models::Levels {

class LevelData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "LevelData";
};

}  // namespace Models::Levels
