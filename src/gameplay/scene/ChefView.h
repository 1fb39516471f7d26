#pragma once

#include <string>
#include <vector>

#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game::Systems::Chef {

class ChefViewModel;

// The chef's figure: its animator, its model and the skeleton its body
// parts are put on.
class ChefView : public Velto::Tools::RequiredFieldsComponent {
public:
    Engine::Animator* animator = nullptr;
    ChefViewModel* model = nullptr;
    // Root of the chef's skeleton.
    Engine::Transform* bonesRoot = nullptr;
    // Asset addresses of the body-part templates.
    std::vector<std::string> bodyParts;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Systems::Chef
