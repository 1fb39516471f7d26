#pragma once

namespace Game::Systems::Stage {

class IStageInfo {
public:
    virtual ~IStageInfo() = default;
    // The saved stage index; 0 on the first stage.
    virtual int CurrentStageIndex() const = 0;
};

}  // namespace Game::Systems::Stage
