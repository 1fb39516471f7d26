#pragma once

#include <vector>

#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Transform;
}

namespace Game::Waves {

class SeatSceneData;

// A table of the room and its seats.
class TableSceneData : public Velto::Tools::RequiredFieldsComponent {
public:
    // Equal to the table's index in GuestsSceneData::Tables.
    int TableId = 0;
    // Where the dishes brought to the table stand.
    Engine::Transform* DishesAnchor = nullptr;
    std::vector<SeatSceneData*> Seats;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Waves
