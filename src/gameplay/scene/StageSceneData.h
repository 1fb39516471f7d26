#pragma once

#include <string>
#include <vector>

#include "gameplay/scene/BossSceneData.h"
#include "gameplay/scene/ChefSceneData.h"
#include "gameplay/scene/GuestsSceneData.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Waves {

// Everything of the gameplay scene that the stage systems place things by:
// the room with its tables and entrances, the boss area and the kitchen.
// Exactly one per gameplay scene.
class StageSceneData : public Velto::Tools::RequiredFieldsComponent {
public:
    GuestsSceneData Guests;
    BossSceneData Boss;
    Systems::Chef::ChefSceneData Chef;

    // What the stage systems rely on beyond single fields: table ids equal
    // their index, seat ids are unique, every seat has a way to it, the
    // kitchen has two distinct stations and one prop per station. One line
    // per problem; empty when the layout is sound.
    std::vector<std::string> FindLayoutProblems() const;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Waves
