#pragma once

#include "engine/animation/ActiveList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

// A burst effect: Play emits `burstCount` particles that fly outward at
// `startSpeed` and fade over `startLifetime`. It plays for `duration`
// seconds of scaled time (a looping effect bursts again every `duration`
// until stopped). Only state is kept; the renderer draws from it.
class ParticleEffect : public Component {
public:
    struct Particle {
        Vector3 offset;  // from the effect's position, world units
        Color color;
        float age = 0.0f;  // 0..1 of its lifetime
    };

    ParticleEffect();
    ~ParticleEffect() override;

    void Play();
    // Stops emitting; particles already out are dropped too.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds since Play (scaled time).
    float Time() const { return _time; }

    // Particles alive now (0 when stopped).
    int ParticleCount() const;
    // State of particle `index` (< burstCount) of the latest burst; false
    // when that particle is not alive.
    bool GetParticle(int index, Particle& out) const;

    void Advance(float deltaTime);
    // The frame step: every enabled effect, on scaled time (Animation phase).
    static void AdvanceAll();

    // Every enabled effect, in no particular order (the renderer draws the
    // playing ones each frame, so the visitor is called directly, never wrapped).
    template <class Visit>
    static void ForEachActive(Visit&& visit) {
        Effects().ForEach([&visit](const ParticleEffect& effect) { visit(effect); });
    }

    // Editor-set.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;
    int burstCount = 12;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float gravity = 0.0f;  // downward acceleration, units per second squared

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static ActiveList<ParticleEffect>& Effects();
    float BurstAge() const;

    float _time = 0.0f;
    bool _playing = false;
};

}  // namespace Engine
