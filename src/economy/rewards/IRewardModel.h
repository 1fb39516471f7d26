#pragma once

namespace Game {

// Marker of something given to the player; the reward processor registered
// for the model's class gives it.
class IRewardModel {
public:
    virtual ~IRewardModel() = default;
};

}  // namespace Game
