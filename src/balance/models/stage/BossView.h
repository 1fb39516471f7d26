/*
 * Links a boss type to the asset address inherited from SceneViewBase, keeping looks apart from
 * BossData.
 */
#pragma once

#include <string_view>

#include "balance/models/SceneViewBase.h"
#include "core/models/BossType.h"

namespace Models::Stage {

class BossView final : public Models::SceneViewBase {
public:
    static constexpr std::string_view KindName = "BossView";

    Models::BossType BossType = Models::BossType::Sumo;
};

}  // namespace Models::Stage
