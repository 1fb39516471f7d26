#include "gameplay/scene/ChefView.h"

namespace Game::Systems::Chef {

void ChefView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("animator", animator);
    fields.Add("model", model);
    fields.Add("bonesRoot", bonesRoot);
    fields.Add("bodyParts", bodyParts, Velto::Tools::NotRequiredField{});
}

}  // namespace Game::Systems::Chef
