#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    float duration = 1.0f;  // seconds of one play-through
    bool loop = true;
    float speed = 1.0f;
};

// If: bool true or trigger set; IfNot: bool false; the others compare an
// int or float parameter with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameterHash = 0;
    // Place of the parameter in the controller's list, found when the
    // transition is added (-1: not declared then); animators keep the
    // controller's parameters at those places, so a check needs no search.
    int parameterIndex = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int from = AnyState;  // state index
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.0f;    // cross-fade, seconds
    float offset = 0.0f;      // normalized start time in the target state
    float exitTime = -1.0f;   // normalized time of the source state; < 0: none
};

// An animation controller asset: states with names and durations,
// parameters, and transitions taken on triggers, bools, numbers or at an
// exit time. Built from JSON; the format is in docs/decisions.md ("Engine motion").
class AnimatorController : public Object {
public:
    explicit AnimatorController(std::string name = "AnimatorController");
    bool IsAsset() const override { return true; }

    // Returns nullptr and one line per problem ("<source>: <field>: <problem>").
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& document, const std::string& source,
                                                        std::vector<std::string>& errors);
    static std::unique_ptr<AnimatorController> LoadFile(const std::string& path, std::vector<std::string>& errors);

    // Building in code.
    int AddState(std::string name, float duration, bool loop = true, float speed = 1.0f);
    void AddParameter(std::string name, AnimatorParameterType type);
    void AddTransition(AnimatorTransition transition);
    void SetDefaultState(int index) { _defaultState = index; }

    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _states.empty() ? -1 : _defaultState; }
    // Index of a state, or -1.
    int FindState(int hash) const;
    int FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(int hash) const;
    int FindParameterIndex(int hash) const;

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = 0;
};

}  // namespace Engine
