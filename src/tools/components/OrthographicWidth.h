#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Velto::Tools {

class IOrthographicCamera;

// Keeps the horizontal extent of the view the same on every screen shape:
// sets the target cameras' orthographic size from a fixed width, within
// optional limits (a limit <= 0 means none).
class OrthographicWidth : public RequiredFieldsComponent {
public:
    float orthographicWidth = 0.0f;
    float orthographicSizeMin = -1.0f;
    float orthographicSizeMax = -1.0f;
    // Components implementing IOrthographicCamera.
    std::vector<Engine::Handle<Engine::Component>> targetCameras;

    static float ComputeSize(float width, float screenWidth, float screenHeight, float sizeMin, float sizeMax);

    // Applies the size to every target camera; also done when created.
    void Apply() const;

protected:
    void Awake() override;
    void DeclareFields(RequiredFieldList& fields) const override;
};

}  // namespace Velto::Tools
