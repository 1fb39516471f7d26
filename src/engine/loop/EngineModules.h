#pragma once

#include <span>

#include "engine/loop/FramePhase.h"

namespace Engine {

// The frame steps of the engine's modules, in the one order they run in
// (docs/engine.md). The frame loop registers them once, when it is first
// used, ahead of any other handler of their phase. No module registers
// itself on first use, so the order never depends on which module ran first.
class EngineModules {
public:
    struct Step {
        FramePhase phase;
        const char* name;
        void (*run)();
    };

    static std::span<const Step> Steps();
};

}  // namespace Engine
