#pragma once

namespace Game::Data {

// The dish in the kitchen: finished once Progress is above 1.
struct CookingModel {
    float Progress = 0.0f;
};

}  // namespace Game::Data
