#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {

// Plays the states of an animation controller: parameters by hashed name,
// transitions on triggers and conditions, Play and cross-fades. It keeps
// only state (current state, normalized time, cross-fade weight) for the
// renderer; it advances in FramePhase::Animation on scaled time. One layer.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // FNV-1a of the name; the same name always gives the same hash.
    static int StringToHash(std::string_view name);

    // The controller must outlive its use; a destroyed asset reads as none.
    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return _controller.Get(); }

    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    // A trigger reads true while set and not yet consumed by a transition.
    bool GetBool(int hash) const;
    int GetInteger(int hash) const;
    float GetFloat(int hash) const;
    bool IsTriggerSet(int hash) const { return GetBool(hash); }
    // How often SetTrigger was called with this hash, and the latest one.
    int TriggerCount(int hash) const;
    int LastTrigger() const { return _lastTrigger; }

    // Switches at once; normalizedTime < 0 keeps the time when the state is
    // already playing. Layers other than the base one are not supported.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Blends into the state over `duration` seconds; the state starts
    // `fixedTimeOffset` seconds in.
    void CrossFadeInFixedTime(std::string_view stateName, float duration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float duration, int layer = -1, float fixedTimeOffset = 0.0f);
    // Duration and offset as fractions of the target state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);

    // What the renderer shows. Empty names when no controller is set.
    const std::string& CurrentStateName() const;
    int CurrentStateHash() const;
    float NormalizedTime() const;
    float StateTime() const { return _stateTime; }
    bool IsInTransition() const { return _next >= 0; }
    const std::string& NextStateName() const;
    float NextNormalizedTime() const;
    // Weight of the state being faded in: 0 at the fade's start, 1 at its end.
    float CrossFadeWeight() const;

    // One step of `deltaTime` seconds (the frame step calls it).
    void Advance(float deltaTime);
    // The frame step: every enabled animator, on scaled time (Animation phase).
    static void AdvanceAll();

    // Resolves "controller" addresses of animators built from data.
    using ControllerResolver = std::function<const AnimatorController*(const std::string& address)>;
    static void SetControllerResolver(ControllerResolver resolver);
    // The controller at a catalog address through the installed resolver;
    // nullptr (after an error line) when there is none. For animators made in code.
    static const AnimatorController* ResolveController(const std::string& address);

    // Editor-set.
    float speed = 1.0f;
    std::string controllerAddress;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Parameter {
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
        int triggerCount = 0;
    };

    Parameter& Slot(int hash, AnimatorParameterType type);
    const Parameter* Find(int hash) const;
    const Parameter* Find(const AnimatorCondition& condition) const;
    int ResolveState(int hash, const char* caller);
    void EnterState(int index, float time);
    void StartFade(int index, float duration, float startTime);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void EvaluateTransitions();
    const AnimatorState* StateAt(int index) const;

    Handle<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    int _lastTrigger = 0;
    int _state = -1;
    float _stateTime = 0.0f;
    int _next = -1;
    float _nextTime = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
};

}  // namespace Engine
