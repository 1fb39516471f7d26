#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

// Two inclusive bounds; not the serializable range of the tools library.
class RangeInt final : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "RangeInt";

    std::int32_t FromIncluded = 0;
    std::int32_t ToIncluded = 0;
};

}  // namespace Models
