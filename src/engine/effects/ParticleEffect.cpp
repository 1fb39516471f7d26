/*
 * Computes a particle burst from elapsed time instead of simulating each particle. Play and Stop
 * reset the clock, AdvanceAll moves it for the enabled effects, and GetParticle works out position
 * and colour from the age of the burst. OnEnable puts an effect in the shared list that AdvanceAll
 * walks, and disabling or destroying it takes it out.
 */
#include "engine/effects/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Time.h"

namespace Engine {

namespace {

// Directions spread evenly over a sphere (golden-angle spiral), so bursts
// look the same every time without drawing from the shared generator.
Vector3 Direction(int index, int count) {
    const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
    // For a count of 4, y takes 0.75, 0.25, -0.25 and -0.75, while each index turns by a further
    // golden angle; a single particle goes straight up.
    const float y = count > 1 ? 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count) : 1.0f;
    const float radius = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float angle = golden * static_cast<float>(index);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

}  // namespace

ActiveList<ParticleEffect>& ParticleEffect::Effects() {
    static ActiveList<ParticleEffect> effects;
    return effects;
}

ParticleEffect::ParticleEffect() = default;

ParticleEffect::~ParticleEffect() { Effects().Remove(this); }

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::AdvanceAll() {
    const float dt = Time::DeltaTime();
    Effects().ForEach([dt](ParticleEffect& effect) { effect.Advance(dt); });
}

void ParticleEffect::OnEnable() { Effects().Add(this); }

// A hidden effect does not simulate; it counts as stopped.
void ParticleEffect::OnDisable() {
    Effects().Remove(this);
    Stop();
}

void ParticleEffect::OnDestroy() { Effects().Remove(this); }

void ParticleEffect::Play() {
    _time = 0.0f;
    _playing = true;
}

void ParticleEffect::Stop() {
    _playing = false;
    _time = 0.0f;
}

void ParticleEffect::Advance(float deltaTime) {
    if (!_playing) return;
    _time += deltaTime;
    if (!looping && _time >= duration) _playing = false;
}

float ParticleEffect::BurstAge() const {
    // Wraps the clock at each new burst: with a duration of 2, time 5 gives age 1.
    if (looping && duration > 0.0f) return std::fmod(_time, duration);
    return _time;
}

int ParticleEffect::ParticleCount() const {
    // The lifetime check also keeps GetParticle from dividing by zero.
    if (!_playing || startLifetime <= 0.0f) return 0;
    return BurstAge() < startLifetime ? burstCount : 0;
}

bool ParticleEffect::GetParticle(int index, Particle& out) const {
    if (index < 0 || index >= ParticleCount()) return false;
    const float t = BurstAge();
    out.age = t / startLifetime;
    // Position follows directly from the age, so frame rate does not add up errors: after 1
    // second, gravity 10 has pulled a particle down by 5.
    out.offset = Direction(index, burstCount) * (startSpeed * t) + Vector3(0.0f, -0.5f * gravity * t * t, 0.0f);
    out.color = startColor;
    out.color.a = startColor.a * (1.0f - out.age);
    return true;
}

}  // namespace Engine
