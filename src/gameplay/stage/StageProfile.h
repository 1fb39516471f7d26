#pragma once

#include <cstdint>

namespace Game::Data {

// Progress inside the current stage.
class StageProfile {
public:
    // Waves completed; the index of the running wave.
    std::int32_t WaveIndex = 0;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("WaveIndex", self.WaveIndex);
    }
};

}  // namespace Game::Data
