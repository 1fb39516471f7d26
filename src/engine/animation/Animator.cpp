/*
 * Runs animator state machines: each holds a current state with its time, an optional next state
 * it is fading to, and a list of parameters. Enabled animators sit in a shared registry that
 * AdvanceAll walks once per call. Advance moves the clocks, finishes a fade when its time is up,
 * and otherwise looks for a transition whose conditions the parameters meet. Play, the cross-fade
 * methods and transitions all change state through EnterState for an immediate switch or StartFade
 * for a blend. A controller must be set before any state can be found.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <fmt/format.h>

#include "engine/animation/ActiveList.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

struct Registry {
    ActiveList<Animator> animators;
    Animator::ControllerResolver resolver;
};

// Shared by all animators and built on first use, so it does not depend on the initialization
// order of other static objects.
Registry& R() {
    static Registry registry;
    return registry;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

}  // namespace

Animator::Animator() = default;

// Covers an animator destroyed while still enabled, which would leave a dangling pointer in the
// list. Removing one that is already gone does nothing.
Animator::~Animator() { R().animators.Remove(this); }

// This is 32-bit FNV-1a: the unsigned product wraps, and the cast to uint8_t gives the same hash
// whether char is signed or not. The bits are then read as an int, so negative hashes are normal;
// an empty name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return std::bit_cast<int>(hash);
}

void Animator::SetControllerResolver(ControllerResolver resolver) { R().resolver = std::move(resolver); }

const AnimatorController* Animator::ResolveController(const std::string& address) {
    const AnimatorController* resolved = R().resolver ? R().resolver(address) : nullptr;
    if (resolved == nullptr) Debug::LogError(fmt::format("Animator controller \"{0}\" could not be found", address));
    return resolved;
}

void Animator::Awake() {
    // A controller set before Awake wins over the address, and an empty address is not an error.
    if (Controller() != nullptr || controllerAddress.empty()) return;
    const AnimatorController* resolved = R().resolver ? R().resolver(controllerAddress) : nullptr;
    if (resolved == nullptr) {
        Debug::LogError(fmt::format("Animator on {0}: controller \"{1}\" could not be found", ObjectName(),
                                    controllerAddress));
        return;
    }
    SetController(resolved);
}

void Animator::AdvanceAll() {
    const float dt = Time::DeltaTime();
    R().animators.ForEach([dt](Animator& animator) { animator.Advance(dt); });
}

void Animator::OnEnable() { R().animators.Add(this); }

void Animator::OnDisable() { R().animators.Remove(this); }

void Animator::OnDestroy() { R().animators.Remove(this); }

// Always restarts at the default state, even for the controller already in use. Null clears the
// states but keeps the parameters, so values set early survive until a controller arrives.
void Animator::SetController(const AnimatorController* controller) {
    _controller = Handle<const AnimatorController>(controller);
    _state = -1;
    _next = -1;
    if (controller == nullptr) return;
    // The controller's parameters first, in its order (conditions know their
    // places), then any set before that the controller does not declare.
    std::vector<Parameter> ordered;
    ordered.reserve(controller->Parameters().size() + _parameters.size());
    for (const auto& declared : controller->Parameters()) {
        // A value set before the controller came is carried over with the type its setter gave it;
        // the declared type is used only for new entries.
        const Parameter* existing = Find(declared.hash);
        Parameter parameter = existing != nullptr ? *existing : Parameter{};
        parameter.hash = declared.hash;
        if (existing == nullptr) parameter.type = declared.type;
        ordered.push_back(parameter);
    }
    for (const auto& parameter : _parameters) {
        if (controller->FindParameter(parameter.hash) == nullptr) ordered.push_back(parameter);
    }
    _parameters = std::move(ordered);
    EnterState(controller->DefaultState(), 0.0f);
}

// Finds or creates the parameter. `type` counts only on creation; an existing entry keeps its own,
// which decides whether ConditionsHold reads intValue or floatValue. The reference is valid until
// the next parameter is added.
Animator::Parameter& Animator::Slot(int hash, AnimatorParameterType type) {
    for (auto& parameter : _parameters) {
        if (parameter.hash == hash) return parameter;
    }
    Parameter parameter;
    parameter.hash = hash;
    parameter.type = type;
    _parameters.push_back(parameter);
    return _parameters.back();
}

const Animator::Parameter* Animator::Find(int hash) const {
    for (const auto& parameter : _parameters) {
        if (parameter.hash == hash) return &parameter;
    }
    return nullptr;
}

// The flag stays up until a transition consumes it or ResetTrigger clears it. The count rises on
// every call, even while the trigger is still pending, and neither of those lowers it.
void Animator::SetTrigger(int hash) {
    Parameter& p = Slot(hash, AnimatorParameterType::Trigger);
    p.boolValue = true;
    ++p.triggerCount;
    _lastTrigger = hash;
}

void Animator::ResetTrigger(int hash) { Slot(hash, AnimatorParameterType::Trigger).boolValue = false; }

void Animator::SetBool(int hash, bool value) { Slot(hash, AnimatorParameterType::Bool).boolValue = value; }

void Animator::SetInteger(int hash, int value) { Slot(hash, AnimatorParameterType::Int).intValue = value; }

void Animator::SetFloat(int hash, float value) { Slot(hash, AnimatorParameterType::Float).floatValue = value; }

// The getters use Find, not Slot, so asking for an unknown parameter returns a default without
// creating it.
bool Animator::GetBool(int hash) const {
    const Parameter* p = Find(hash);
    return p != nullptr && p->boolValue;
}

int Animator::GetInteger(int hash) const {
    const Parameter* p = Find(hash);
    return p != nullptr ? p->intValue : 0;
}

float Animator::GetFloat(int hash) const {
    const Parameter* p = Find(hash);
    return p != nullptr ? p->floatValue : 0.0f;
}

int Animator::TriggerCount(int hash) const {
    const Parameter* p = Find(hash);
    return p != nullptr ? p->triggerCount : 0;
}

// Returns null for any index out of range, including the -1 that marks "no state" in _state and
// "no fade" in _next.
const AnimatorState* Animator::StateAt(int index) const {
    const AnimatorController* controller = Controller();
    if (controller == nullptr || index < 0 || index >= static_cast<int>(controller->States().size())) return nullptr;
    return &controller->States()[static_cast<std::size_t>(index)];
}

int Animator::ResolveState(int hash, const char* caller) {
    const AnimatorController* controller = Controller();
    const int index = controller != nullptr ? controller->FindState(hash) : -1;
    if (index < 0) {
        Debug::LogWarning(fmt::format("Animator on {0}: {1}: state {2} could not be found", ObjectName(), caller,
                                      hash));
    }
    return index;
}

// Ends any running fade. An invalid index leaves no current state, and Advance then tries the
// default state again.
void Animator::EnterState(int index, float time) {
    _next = -1;
    _state = StateAt(index) != nullptr ? index : -1;
    _stateTime = std::max(0.0f, time);
}

// The current state stays in _state and keeps running. A fade already under way is replaced: its
// target is dropped and the weight restarts at 0.
void Animator::StartFade(int index, float duration, float startTime) {
    _next = index;
    _nextTime = std::max(0.0f, startTime);
    _fadeDuration = duration;
    _fadeElapsed = 0.0f;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int /*layer*/, float normalizedTime) {
    const int index = ResolveState(stateHash, "Play");
    if (index < 0) return;
    // A negative time means "do not restart": if the state is already current, its clock goes on
    // and only a fade away from it is cancelled. For another state a negative time starts at 0.
    if (normalizedTime < 0.0f && index == _state) {
        _next = -1;
        return;
    }
    // Converts a fraction to seconds: 0.5 of a 2-second state starts at 1 second.
    EnterState(index, std::max(0.0f, normalizedTime) * StateAt(index)->duration);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float duration, int layer, float fixedTimeOffset) {
    CrossFadeInFixedTime(StringToHash(stateName), duration, layer, fixedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float duration, int /*layer*/, float fixedTimeOffset) {
    const int index = ResolveState(stateHash, "CrossFadeInFixedTime");
    if (index < 0) return;
    // With no blend time the state is entered at once.
    if (duration <= 0.0f) {
        EnterState(index, fixedTimeOffset);
    } else {
        StartFade(index, duration, fixedTimeOffset);
    }
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    const int index = ResolveState(StringToHash(stateName), "CrossFade");
    if (index < 0) return;
    // Both fractions are measured against the target state's length: 0.25 of a 2-second state is a
    // 0.5-second fade. A state of zero length is therefore entered without a fade.
    const float length = StateAt(index)->duration;
    CrossFadeInFixedTime(StateAt(index)->hash, normalizedDuration * length, layer, normalizedTimeOffset * length);
}

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* state = StateAt(_state);
    return state != nullptr ? state->name : EmptyName();
}

int Animator::CurrentStateHash() const {
    const AnimatorState* state = StateAt(_state);
    return state != nullptr ? state->hash : 0;
}

// Not wrapped at 1: after 3 seconds a 2-second state reads 1.5. A state of zero length reads 0.
float Animator::NormalizedTime() const {
    const AnimatorState* state = StateAt(_state);
    return state != nullptr && state->duration > 0.0f ? _stateTime / state->duration : 0.0f;
}

const std::string& Animator::NextStateName() const {
    const AnimatorState* state = StateAt(_next);
    return state != nullptr ? state->name : EmptyName();
}

float Animator::NextNormalizedTime() const {
    const AnimatorState* state = StateAt(_next);
    return state != nullptr && state->duration > 0.0f ? _nextTime / state->duration : 0.0f;
}

// 0 means only the current state counts, 1 only the next one.
float Animator::CrossFadeWeight() const {
    if (_next < 0) return 0.0f;
    return _fadeDuration > 0.0f ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 1.0f;
}

void Animator::Advance(float deltaTime) {
    const AnimatorController* controller = Controller();
    if (controller == nullptr) return;
    // Recovers from having no valid state; if the default is invalid too, nothing advances.
    if (StateAt(_state) == nullptr) EnterState(controller->DefaultState(), 0.0f);
    const AnimatorState* state = StateAt(_state);
    if (state == nullptr) return;
    // A speed of 0 freezes the clocks and any fade, but transitions are still evaluated when no
    // fade is running.
    const float step = deltaTime * speed;
    _stateTime += step * state->speed;
    if (const AnimatorState* next = StateAt(_next)) {
        _nextTime += step * next->speed;
        // Fades run on the animator's speed, not the state's. A 0.25-second fade with steps of 0.1
        // ends on the third step, and the new state keeps the time it gained meanwhile.
        // Transitions are not looked at until the step after that.
        _fadeElapsed += step;
        if (_fadeElapsed >= _fadeDuration) EnterState(_next, _nextTime);
        return;
    }
    EvaluateTransitions();
}

const Animator::Parameter* Animator::Find(const AnimatorCondition& condition) const {
    const auto index = static_cast<std::size_t>(condition.parameterIndex);
    // SetController puts declared parameters in the controller's order, so the stored index
    // usually hits directly. The hash comparison guards against a different list, and a miss falls
    // back to the search.
    if (condition.parameterIndex >= 0 && index < _parameters.size() && _parameters[index].hash == condition.parameterHash) {
        return &_parameters[index];
    }
    return Find(condition.parameterHash);
}

// All conditions must hold, so an empty list passes. A missing parameter counts as false and 0:
// IfNot holds for it, and so does Less with a threshold of 1.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const Parameter* p = Find(condition);
        const bool isInt = p != nullptr && p->type == AnimatorParameterType::Int;
        const float value = p == nullptr ? 0.0f : (isInt ? static_cast<float>(p->intValue) : p->floatValue);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = p != nullptr && p->boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = p == nullptr || !p->boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called only once every condition has held, so a transition that fails leaves its triggers
// pending. Bools are left as they are, and so are triggers this transition does not name.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions) {
        auto* parameter = const_cast<Parameter*>(Find(condition));
        if (parameter != nullptr && parameter->type == AnimatorParameterType::Trigger) parameter->boolValue = false;
    }
}

void Animator::EvaluateTransitions() {
    const AnimatorController* controller = Controller();
    // Transitions from any state take precedence over the current state's.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& transition : controller->Transitions()) {
            const bool fromAny = transition.from == AnimatorTransition::AnyState;
            // The first pass takes only any-state transitions, the second only the rest. Within a
            // pass the controller's order decides, and at most one transition starts per call.
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && transition.from != _state) continue;
            // Any-state transitions ignore exitTime, and a negative one means no waiting. With 0.9
            // on a 2-second state, the transition is held back until 1.8 seconds and stays open
            // afterwards.
            if (!fromAny && transition.exitTime >= 0.0f && NormalizedTime() < transition.exitTime) continue;
            if (!ConditionsHold(transition)) continue;
            // Without this the same trigger could start the transition again on a later step.
            ConsumeTriggers(transition);
            // The offset is a fraction of the target's length, while the transition's duration is
            // used as seconds.
            const float startTime = transition.offset * StateAt(transition.to)->duration;
            if (transition.duration > 0.0f) {
                StartFade(transition.to, transition.duration, startTime);
            } else {
                EnterState(transition.to, startTime);
            }
            return;
        }
    }
}

}  // namespace Engine
