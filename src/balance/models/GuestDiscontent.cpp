/*
 * Resolves each stored id through the registry on every call and caches nothing. Asking for
 * FormulaBase accepts any concrete formula; an unknown id or another kind gives null.
 */
#include "balance/models/GuestDiscontent.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/FormulaBase.h"

namespace Models {

const FormulaBase* GuestDiscontent::NextDelay() const {
    return Game::ConfigRegistry::GetModelByConfigId<FormulaBase>(ConfigIdNextDelay);
}

const FormulaBase* GuestDiscontent::FirstDelay() const {
    return Game::ConfigRegistry::GetModelByConfigId<FormulaBase>(ConfigIdFirstDelay);
}

const FormulaBase* GuestDiscontent::ChefHealthDamage() const {
    return Game::ConfigRegistry::GetModelByConfigId<FormulaBase>(ConfigIdChefHealthDamage);
}

}  // namespace Models
