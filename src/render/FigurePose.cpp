/*
 * Turns an animator's current state into a procedural pose: a shift, a lean and a scaling computed
 * from sine waves over the state's time. For climbs from an object to the nearest enabled Animator
 * and hands it to FromAnimator, which picks the motion by words in the state's name, with Sit and
 * Idle supplying shared parts. Nothing is kept between calls except parameter hashes, so the same
 * animator state gives the same pose.
 */
#include "render/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Render {
namespace {

using Engine::Animator;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Figures are shallow trees; the search stops well above their depth.
constexpr int kMaxSearchDepth = 12;
// How far a seated figure sinks, in metres.
constexpr float kSeatDrop = 0.28f;

bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// "WaitingSeat 2" -> 2: idle states are numbered variants.
int Variant(std::string_view name) {
    // Only the one digit right after the last space counts. A name with no space, or with
    // something else there, is variant 0.
    const auto space = name.find_last_of(' ');
    if (space == std::string_view::npos || space + 1 >= name.size()) return 0;
    const char c = name[space + 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void Sit(Pose& pose, const Animator& animator, std::string_view state) {
    static const int sittingRight = Animator::StringToHash("IsSittingRight");
    const bool right = animator.GetBool(sittingRight) || Has(state, "Right");
    pose.offset.y = -kSeatDrop;
    pose.stretch = 0.9f;
    // Seated figures lean toward their table: one on the right leans left.
    pose.lean = right ? -0.06f : 0.06f;
}

void Idle(Pose& pose, int variant, float t) {
    // Variants wrap around: 3 breathes like 0, and 5 bounces like 2.
    switch (variant % 3) {
        case 0:  // breathing
            pose.stretch = 1.0f + 0.025f * std::sin(kTwoPi * t * 0.5f);
            break;
        case 1:  // swaying
            pose.lean = 0.06f * std::sin(kTwoPi * t * 0.5f);
            break;
        default:  // impatient bounce
            // Cutting off the negative half of the wave keeps the figure on the ground for half of
            // each cycle.
            pose.offset.y = 0.06f * std::max(0.0f, std::sin(kTwoPi * t * 1.5f));
            break;
    }
}

}  // namespace

Pose FigurePose::For(const Engine::SceneObject& object) {
    const Engine::SceneObject* current = &object;
    for (int depth = 0; current != nullptr && depth < kMaxSearchDepth; ++depth) {
        // A disabled animator is passed over and the climb continues to the parent. If none turns
        // up, the default pose is returned.
        if (const Animator* animator = current->GetComponent<Animator>(); animator != nullptr && animator->IsEnabled()) {
            return FromAnimator(*animator);
        }
        current = current->Parent();
    }
    return Pose{};
}

Pose FigurePose::FromAnimator(const Animator& animator) {
    static const int isMoving = Animator::StringToHash("IsMoving");
    Pose pose;
    // Taken from the animator's object, not the one asked about, so parts below one animator share
    // the same ground point.
    pose.ground = animator.GetTransform().Position();
    pose.identity = false;
    const std::string_view state = animator.CurrentStateName();
    const float t = animator.StateTime();
    // The first match wins, so the order of these tests matters: IsMoving gives the walk even in a
    // state named for something else.
    if (Has(state, "Walk") || Has(state, "Moving") || Has(state, "Motion") || animator.GetBool(isMoving)) {
        // The absolute value doubles the rate to 2.5 hops per unit of time, so four hops fit into
        // one full sway of the lean.
        pose.offset.y = 0.08f * std::fabs(std::sin(kTwoPi * t * 1.25f));
        pose.lean = 0.05f * std::sin(kTwoPi * t * 0.625f);
    } else if (Has(state, "Disappear")) {
        // Shrinks to nothing as the state plays: at normalized time 0.75 a quarter is left, and
        // past 1 it stays at zero.
        const float left = std::max(0.0f, 1.0f - animator.NormalizedTime());
        pose.stretch = left;
        pose.widen = left;
    } else if (Has(state, "Eating")) {
        // Sit has to come first: it assigns the lean that is added to below, and its stretch is
        // then replaced by one between 0.84 and 0.96.
        Sit(pose, animator, state);
        pose.stretch = 0.9f + 0.06f * std::sin(kTwoPi * t * 3.0f);
        pose.lean += 0.05f * std::sin(kTwoPi * t * 1.5f);
    } else if (Has(state, "Sitting") || Has(state, "WaitingDish")) {
        Sit(pose, animator, state);
        // The variant sets the pace: 0.5 cycles per unit of time for variant 0, 1.0 for variant 2.
        if (Has(state, "WaitingDish")) pose.lean += 0.03f * std::sin(kTwoPi * t * (0.5f + 0.25f * Variant(state)));
    } else if (Has(state, "Action")) {
        pose.offset.y = 0.04f * std::fabs(std::sin(kTwoPi * t * 2.0f));
        pose.lean = 0.05f * std::sin(kTwoPi * t);
    } else {
        Idle(pose, Variant(state), t);
    }
    return pose;
}

}  // namespace Render
