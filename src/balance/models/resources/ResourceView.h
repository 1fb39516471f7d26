/*
 * Display data of one resource type: the address of its icon and its localized name. Type stays
 * Unknown until a value is filled in.
 */
#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "balance/models/LocalizedText.h"
#include "core/models/ResourceType.h"

namespace Models::Resources {

class ResourceView final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "ResourceView";

    std::string IconAddress;
    Models::ResourceType Type = Models::ResourceType::Unknown;
    Models::LocalizedText NameLoc;
};

}  // namespace Models::Resources
