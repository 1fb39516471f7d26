/*
 * Derives an orthographic size from a fixed width and the screen's proportions, and sets it on the
 * target cameras. Awake applies it once; a later change of screen or limits needs another Apply
 * call.
 */
#include "tools/components/OrthographicWidth.h"

#include <fmt/format.h>

#include "tools/components/IOrthographicCamera.h"
#include "tools/log/Log.h"

namespace Velto::Tools {

float OrthographicWidth::ComputeSize(float width, float screenWidth, float screenHeight, float sizeMin,
                                     float sizeMax) {
    // The size is half the visible height, so width is half the visible width: 5 on a 1000 by 2000
    // screen gives 10, and a sizeMax of 8 cuts that to 8.
    float size = width * (screenHeight / screenWidth);
    if (sizeMin > 0.0f && size < sizeMin) {
        size = sizeMin;
    } else if (sizeMax > 0.0f && size > sizeMax) {
        size = sizeMax;
    }
    return size;
}

void OrthographicWidth::Apply() const {
    for (std::size_t i = 0; i < targetCameras.size(); ++i) {
        // The cast gives null both for an empty handle and for a component of another kind; the
        // remaining cameras are still handled.
        auto* camera = dynamic_cast<IOrthographicCamera*>(targetCameras[i].Get());
        if (camera == nullptr) {
            Log::Log::Error(this, fmt::format("Target camera {0} is missing or is not a camera", i));
            continue;
        }
        // A zero-sized screen (minimised window) would give an infinite size.
        if (camera->ScreenWidth() <= 0 || camera->ScreenHeight() <= 0) {
            continue;
        }
        camera->SetOrthographicSize(ComputeSize(orthographicWidth, static_cast<float>(camera->ScreenWidth()),
                                                static_cast<float>(camera->ScreenHeight()), orthographicSizeMin,
                                                orthographicSizeMax));
    }
}

void OrthographicWidth::Awake() {
    Apply();
}

void OrthographicWidth::DeclareFields(RequiredFieldList& fields) const {
    fields.Add("targetCameras", !targetCameras.empty());
}

}  // namespace Velto::Tools
