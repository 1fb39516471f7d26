#pragma once

#include "engine/scene/Component.h"

namespace Velto::Tools {

// Keeps its scene object across scene loads.
class PersistentObject : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Velto::Tools
