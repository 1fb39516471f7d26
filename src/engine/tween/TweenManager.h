#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

class Object;
class Transform;

namespace Detail {
class TweenCore;
}

// Plays every standalone tween and sequence once per frame in
// FramePhase::Animation. Main thread only.
class TweenManager {
public:
    // Called by the tween factories.
    static void Add(std::shared_ptr<Detail::TweenCore> tween);
    // One frame of every playing tween (Animation phase).
    static void Update();

    // Kills the standalone tweens driving this target (not sequences that
    // hold tweens of it); with complete, each jumps to its end first.
    static int KillTweensOf(const Transform& transform, bool complete = false);
    static int KillTweensOf(const Object& target, bool complete = false);
    static int KillTweensOf(const void* targetId, bool complete = false);
    static int KillAll(bool complete = false);
    // Standalone tweens and sequences not killed yet.
    static std::size_t ActiveCount();
    // Drops everything without callbacks (tests).
    static void ResetForTests();
};

}  // namespace Engine
