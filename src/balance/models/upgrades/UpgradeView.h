#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"
#include "balance/models/LocalizedText.h"
#include "core/models/StatType.h"

namespace Models::Upgrades {

// IconAdress (so spelled in the config): sprite name of the icon.
class UpgradeView final : public Models::ConfigRecord {
public:
    static constexpr std::string_view KindName = "UpgradeView";

    std::string IconAdress;
    Models::StatType Type = Models::StatType::Attack;
    Models::LocalizedText NameLoc;
};

}  // namespace Models::Upgrades
