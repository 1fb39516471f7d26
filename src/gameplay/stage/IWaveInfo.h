#pragma once

namespace Game::Systems::Stage {

class IWaveInfo {
public:
    virtual ~IWaveInfo() = default;
    // Foes still to defeat in the running wave.
    virtual int FoesLeft() const = 0;
};

}  // namespace Game::Systems::Stage
