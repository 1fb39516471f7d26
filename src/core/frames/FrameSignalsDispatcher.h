#pragma once

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Frames {

// Turns the game loop's three per-frame entry points into signals.
class FrameSignalsDispatcher {
public:
    explicit FrameSignalsDispatcher(Signals::ISignalBus& signalBus);

    void Update();
    void LateUpdate();
    void FixedUpdate();

private:
    Signals::ISignalBus& _signalBus;
};

}  // namespace Game::Frames
