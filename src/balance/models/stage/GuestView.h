/*
 * Links a guest type to the asset address inherited from SceneViewBase, apart from the tuning
 * values in GuestData.
 */
#pragma once

#include <string_view>

#include "balance/models/SceneViewBase.h"
#include "core/models/GuestType.h"

namespace Models::Stage {

class GuestView final : public Models::SceneViewBase {
public:
    static constexpr std::string_view KindName = "GuestView";

    Models::GuestType GuestType = Models::GuestType::StudenBoy;
};

}  // namespace Models::Stage
