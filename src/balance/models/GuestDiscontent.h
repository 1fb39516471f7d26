#pragma once

#include <string>
#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

class FormulaBase;

// How a waiting party wears the chef down, each value a formula of the stage
// index: seconds before the first hit, seconds between later hits, health
// taken per hit.
class GuestDiscontent final : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "GuestDiscontent";

    const FormulaBase* NextDelay() const;
    const FormulaBase* FirstDelay() const;
    const FormulaBase* ChefHealthDamage() const;

    std::string ConfigIdNextDelay;
    std::string ConfigIdFirstDelay;
    std::string ConfigIdChefHealthDamage;
};

}  // namespace Models
