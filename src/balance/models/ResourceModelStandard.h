#pragma once

#include <string_view>

#include "balance/models/ResourceModelBase.h"

namespace Models {

// A plain resource: changes only when told.
class ResourceModelStandard final : public ResourceModelBase {
public:
    static constexpr std::string_view KindName = "ResourceModelStandard";
};

}  // namespace Models
