#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "core/models/ResourceType.h"

namespace Models {

// StartValue: the amount in a fresh profile.
class ResourceModelBase : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "ResourceModelBase";

    std::int32_t StartValue = 0;
    Models::ResourceType Type = Models::ResourceType::Unknown;

protected:
    ResourceModelBase() = default;
};

}  // namespace Models
