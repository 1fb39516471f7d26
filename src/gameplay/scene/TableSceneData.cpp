/*
 * Declares the anchor and a non-empty seat list as the table's required fields.
 */
#include "gameplay/scene/TableSceneData.h"

namespace Game::Waves {

void TableSceneData::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("DishesAnchor", DishesAnchor);
    fields.Add("Seats", !Seats.empty());
}

}  // namespace Game::Waves
