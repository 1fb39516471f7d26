/*
 * Lists the references a seat cannot do without; the waypoint list counts as filled once it has
 * one entry.
 */
#include "gameplay/scene/SeatSceneData.h"

namespace Game::Waves {

void SeatSceneData::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("GuestSeatAnchor", GuestSeatAnchor);
    fields.Add("GuestWaypoints", !GuestWaypoints.empty());
    fields.Add("DishAnchor", DishAnchor);
    fields.Add("ResourceVfxAnchor", ResourceVfxAnchor);
}

}  // namespace Game::Waves
