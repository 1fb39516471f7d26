/*
 * Connects component type names in scene data to the public fields of the motion and effect
 * components. For each type it hands the registry a function that copies named values from a field
 * reader into a component and then reports values out of range.
 */
#include "engine/animation/MotionComponents.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/navigation/NavAgent.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace Engine {

void RegisterMotionComponents() {
    // Only the controller's address is stored here, not the controller. A negative speed is not
    // reported.
    ComponentRegistry::Register<Animator>("Animator", [](Animator& a, const FieldReader& f) {
        f.Read("controller", a.controllerAddress);
        f.Read("speed", a.speed);
    });
    ComponentRegistry::Register<NavAgent>("NavAgent", [](NavAgent& a, const FieldReader& f) {
        f.Read("speed", a.speed);
        f.Read("acceleration", a.acceleration);
        f.Read("angularSpeed", a.angularSpeed);
        f.Read("stoppingDistance", a.stoppingDistance);
        f.Read("autoBraking", a.autoBraking);
        f.Read("updateRotation", a.updateRotation);
        // The checks come after the reads so they see the final values. They report but do not
        // correct: a speed of -2 stays -2 in the component.
        if (a.speed < 0.0f) f.Report("speed", "must not be negative");
        if (a.acceleration < 0.0f) f.Report("acceleration", "must not be negative");
        if (a.stoppingDistance < 0.0f) f.Report("stoppingDistance", "must not be negative");
    });
    ComponentRegistry::Register<ParticleEffect>("ParticleEffect", [](ParticleEffect& e, const FieldReader& f) {
        f.Read("duration", e.duration);
        f.Read("looping", e.looping);
        f.Read("playOnAwake", e.playOnAwake);
        f.Read("burstCount", e.burstCount);
        f.Read("startLifetime", e.startLifetime);
        f.Read("startSpeed", e.startSpeed);
        f.Read("startSize", e.startSize);
        f.Read("startColor", e.startColor);
        f.Read("gravity", e.gravity);
        // Zero passes both checks; only values below it are reported.
        if (e.burstCount < 0) f.Report("burstCount", "must not be negative");
        if (e.duration < 0.0f) f.Report("duration", "must not be negative");
    });
}

}  // namespace Engine
