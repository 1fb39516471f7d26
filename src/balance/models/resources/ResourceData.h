#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {
class ResourceModelBase;
}

namespace Models::Resources {

// One record per resource that exists in the game.
class ResourceData final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "ResourceData";

    const Models::ResourceModelBase* ResourceModel() const;

    std::string ConfigIdResourceModel;
};

}  // namespace Models::Resources
