#pragma once

namespace Game::Common {

// A countdown over the engine's scaled frame time.
struct Timer {
public:
    float TimeLeft() const { return _timeLeft; }
    bool TimeIsOver() const { return _timeLeft <= 0.0f; }
    // Counts one frame of scaled time down.
    void Update();
    void Reset(float time) { _timeLeft = time; }

private:
    float _timeLeft = 0.0f;
};

}  // namespace Game::Common
