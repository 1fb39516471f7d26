#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/ResourceModelBase.h"

namespace Models {

// Refills over real time: RestoreValue every RestoreTime seconds (-1: at the next local midnight).
class ResourceModelRestorable final : public ResourceModelBase {
public:
    static constexpr std::string_view KindName = "ResourceModelRestorable";

    std::int32_t RestoreValue = 0;
    std::int32_t RestoreTime = 0;
};

}  // namespace Models
