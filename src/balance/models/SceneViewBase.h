#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

// AssetId: address of the view's asset template.
class SceneViewBase : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "SceneViewBase";

    std::string AssetId;

protected:
    SceneViewBase() = default;
};

}  // namespace Models
