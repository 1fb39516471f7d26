/*
 * Turns a JSON document, or calls made from code, into an animation controller whose parts refer
 * to each other by name hash and list index. Reading carries on after a bad entry and puts its
 * complaints in the caller's error list; if that list has grown by the end, the controller is
 * dropped. Parameters and states must be in place before the transitions that use them, because a
 * transition is resolved to indices on its way in. Entries are only appended here, so an index
 * once given out keeps its meaning.
 */
#include "engine/animation/AnimatorController.h"


#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/json/JsonInput.h"

namespace Engine {

namespace {

using nlohmann::json;

// Collects one line per problem; every getter tolerates absent keys.
class Reader {
public:
    // Both arguments are kept as references, so the reader must not outlive the source name or the
    // error list.
    Reader(const std::string& source, std::vector<std::string>& errors) : _source(source), _errors(errors) {}

    void Problem(const std::string& field, std::string_view problem) {
        _errors.push_back(fmt::format("{0}: {1}: {2}", _source, field, problem));
    }

    // True only when `out` was written. An absent, null or wrongly typed value leaves in `out`
    // what the caller put there, which is how optional fields get their defaults. A wrong type is
    // a problem even when the field is optional.
    bool String(const json& object, const char* key, const std::string& path, std::string& out, bool required) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (required) Problem(Field(path, key), "missing required field");
            return false;
        }
        if (!it->is_string()) {
            Problem(Field(path, key), "expected a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Whole numbers pass as well and become floats, so 1 and 1.0 read the same. Ranges are left to
    // the caller.
    bool Number(const json& object, const char* key, const std::string& path, float& out) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return false;
        if (!it->is_number()) {
            Problem(Field(path, key), "expected a number");
            return false;
        }
        out = it->get<float>();
        return true;
    }

    bool Bool(const json& object, const char* key, const std::string& path, bool& out) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return false;
        if (!it->is_boolean()) {
            Problem(Field(path, key), "expected true or false");
            return false;
        }
        out = it->get<bool>();
        return true;
    }

    // A null result stands for absent, null or not a list, and only the last is reported.
    // Otherwise the pointer leads into the document and is good only as long as that lives.
    const json* List(const json& object, const char* key) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return nullptr;
        if (!it->is_array()) {
            Problem(key, "expected a list");
            return nullptr;
        }
        return &*it;
    }

    // "states[2]" and "name" give "states[2].name"; with an empty path, as at the root, the key
    // stands alone.
    static std::string Field(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }

private:
    const std::string& _source;
    std::vector<std::string>& _errors;
};

// The match is exact and in lower case; unknown text leaves `out` as it was.
bool ParseType(std::string_view text, AnimatorParameterType& out) {
    if (text == "float") out = AnimatorParameterType::Float;
    else if (text == "int") out = AnimatorParameterType::Int;
    else if (text == "bool") out = AnimatorParameterType::Bool;
    else if (text == "trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

// These names start with a capital, unlike the parameter types, so "if" is refused.
bool ParseMode(std::string_view text, AnimatorConditionMode& out) {
    if (text == "If") out = AnimatorConditionMode::If;
    else if (text == "IfNot") out = AnimatorConditionMode::IfNot;
    else if (text == "Greater") out = AnimatorConditionMode::Greater;
    else if (text == "Less") out = AnimatorConditionMode::Less;
    else if (text == "Equals") out = AnimatorConditionMode::Equals;
    else if (text == "NotEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

void ReadParameters(const json& document, Reader& reader, AnimatorController& controller) {
    const json* list = reader.List(document, "parameters");
    if (list == nullptr) return;
    // A bad entry is skipped instead of ending the loop, so one load also reports the problems of
    // the entries after it.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string path = fmt::format("parameters[{0}]", i);
        if (!entry.is_object()) {
            reader.Problem(path, "expected an object");
            continue;
        }
        std::string name;
        std::string typeText;
        // The test stops at the first failure: an entry without both fields gives one line, for
        // the name.
        if (!reader.String(entry, "name", path, name, true) || !reader.String(entry, "type", path, typeText, true)) {
            continue;
        }
        AnimatorParameterType type{};
        if (!ParseType(typeText, type)) {
            reader.Problem(Reader::Field(path, "type"), "expected float, int, bool or trigger");
            continue;
        }
        controller.AddParameter(name, type);
    }
}

void ReadStates(const json& document, Reader& reader, AnimatorController& controller) {
    const json* list = reader.List(document, "states");
    // A "states" value that is not a list gives two lines, one from List about the type and this
    // one.
    if (list == nullptr || list->empty()) {
        reader.Problem("states", "at least one state is required");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string path = fmt::format("states[{0}]", i);
        if (!entry.is_object()) {
            reader.Problem(path, "expected an object");
            continue;
        }
        std::string name;
        if (!reader.String(entry, "name", path, name, true)) continue;
        // The lookup goes by hash, so two different names that hash alike are refused too.
        // FindState could never reach the second one.
        if (controller.FindState(name) >= 0) {
            reader.Problem(Reader::Field(path, "name"), fmt::format("duplicate state \"{0}\"", name));
            continue;
        }
        // An entry with only a name becomes a looping state of one second at normal speed.
        float duration = 1.0f;
        float speed = 1.0f;
        bool loop = true;
        reader.Number(entry, "duration", path, duration);
        reader.Number(entry, "speed", path, speed);
        reader.Bool(entry, "loop", path, loop);
        // Zero lets the state still be added, so transitions that name it do not report an unknown
        // state on top. The recorded problem rejects the controller anyway.
        if (duration < 0.0f) {
            reader.Problem(Reader::Field(path, "duration"), "must not be negative");
            duration = 0.0f;
        }
        controller.AddState(name, duration, loop, speed);
    }
}

// Fills `out` step by step, so after a false return it may be half filled and must be dropped. The
// parameter's index is not set here; AddTransition does that.
bool ReadCondition(const json& entry, const std::string& path, Reader& reader, const AnimatorController& controller,
                   AnimatorCondition& out) {
    std::string parameter;
    if (!reader.String(entry, "parameter", path, parameter, true)) return false;
    out.parameterHash = Animator::StringToHash(parameter);
    if (controller.FindParameter(out.parameterHash) == nullptr) {
        reader.Problem(Reader::Field(path, "parameter"), fmt::format("unknown parameter \"{0}\"", parameter));
        return false;
    }
    // A condition without a mode tests a bool or trigger for true.
    std::string mode = "If";
    reader.String(entry, "mode", path, mode, false);
    if (!ParseMode(mode, out.mode)) {
        reader.Problem(Reader::Field(path, "mode"), "expected If, IfNot, Greater, Less, Equals or NotEqual");
        return false;
    }
    // The result needs no check: an absent threshold stays 0, and a wrong type is already
    // recorded, which is enough to fail the load.
    reader.Number(entry, "threshold", path, out.threshold);
    return true;
}

// Adds the transition only at the very end, so each early return leaves the controller as it was.
void ReadTransition(const json& entry, const std::string& path, Reader& reader, AnimatorController& controller) {
    AnimatorTransition transition;
    std::string from = "Any";
    std::string to;
    reader.String(entry, "from", path, from, false);
    if (!reader.String(entry, "to", path, to, true)) return;
    // An absent "from" and the word "Any" both keep AnyState, which is -1. A state that is itself
    // named "Any" therefore cannot be given as a source. The same -1 is FindState's "not found",
    // so the lookup must be checked before the value is kept.
    if (from != "Any") {
        transition.from = controller.FindState(from);
        if (transition.from < 0) {
            reader.Problem(Reader::Field(path, "from"), fmt::format("unknown state \"{0}\"", from));
            return;
        }
    }
    transition.to = controller.FindState(to);
    if (transition.to < 0) {
        reader.Problem(Reader::Field(path, "to"), fmt::format("unknown state \"{0}\"", to));
        return;
    }
    reader.Number(entry, "duration", path, transition.duration);
    reader.Number(entry, "offset", path, transition.offset);
    reader.Number(entry, "exitTime", path, transition.exitTime);
    std::string trigger;
    // Shorthand for one condition in the default If mode. It comes first in the list, and entries
    // under "conditions" are added to it, not put in its place.
    if (reader.String(entry, "trigger", path, trigger, false)) {
        AnimatorCondition condition;
        condition.parameterHash = Animator::StringToHash(trigger);
        if (controller.FindParameter(condition.parameterHash) == nullptr) {
            reader.Problem(Reader::Field(path, "trigger"), fmt::format("unknown parameter \"{0}\"", trigger));
            return;
        }
        transition.conditions.push_back(condition);
    }
    if (const json* conditions = reader.List(entry, "conditions")) {
        for (std::size_t c = 0; c < conditions->size(); ++c) {
            const std::string conditionPath = fmt::format("{0}.conditions[{1}]", path, c);
            AnimatorCondition condition;
            if (!(*conditions)[c].is_object()) {
                reader.Problem(conditionPath, "expected an object");
                return;
            }
            // One bad condition drops the whole transition, so none is added with only part of its
            // conditions.
            if (!ReadCondition((*conditions)[c], conditionPath, reader, controller, condition)) return;
            transition.conditions.push_back(condition);
        }
    }
    // The exit time starts at -1, so a transition with just "exitTime": 0.9 passes, and so does
    // one with 0. With neither a condition nor an exit time, nothing would say when to take it.
    if (transition.conditions.empty() && transition.exitTime < 0.0f) {
        reader.Problem(path, "a transition needs a trigger, a condition or an exit time");
        return;
    }
    controller.AddTransition(std::move(transition));
}

void ReadTransitions(const json& document, Reader& reader, AnimatorController& controller) {
    const json* list = reader.List(document, "transitions");
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = fmt::format("transitions[{0}]", i);
        if (!(*list)[i].is_object()) {
            reader.Problem(path, "expected an object");
            continue;
        }
        ReadTransition((*list)[i], path, reader, controller);
    }
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : Object(std::move(name)) {}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& document,
                                                                 const std::string& source,
                                                                 std::vector<std::string>& errors) {
    // The caller's list may already hold lines from other files, so only growth counts as failure:
    // 3 before and 3 after is success, 3 and 4 is not.
    const std::size_t before = errors.size();
    Reader reader(source, errors);
    if (!document.is_object()) {
        reader.Problem("(root)", "expected an object");
        return nullptr;
    }
    std::string name = "AnimatorController";
    reader.String(document, "name", "", name, false);
    auto controller = std::make_unique<AnimatorController>(name);
    // Each step looks things up in what the earlier ones added. With the transitions first, every
    // state and parameter they name would be reported as unknown.
    ReadParameters(document, reader, *controller);
    ReadStates(document, reader, *controller);
    ReadTransitions(document, reader, *controller);
    std::string defaultState;
    // Without this field the default stays at index 0, the first state in the file.
    if (reader.String(document, "defaultState", "", defaultState, false)) {
        const int index = controller->FindState(defaultState);
        if (index < 0) {
            reader.Problem("defaultState", fmt::format("unknown state \"{0}\"", defaultState));
        } else {
            controller->SetDefaultState(index);
        }
    }
    if (errors.size() != before) return nullptr;
    return controller;
}

// A file that cannot be read adds the reader's own message as it stands. Otherwise the path serves
// as the source name at the front of each problem line.
std::unique_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path,
                                                                 std::vector<std::string>& errors) {
    std::string error;
    const auto document = JsonInput::Read<json>(path, error);
    if (!document) {
        errors.push_back(std::move(error));
        return nullptr;
    }
    return FromJson(*document, path, errors);
}

// Returns the new state's index, the value that transitions and SetDefaultState take. Names are
// not compared here; of two equal ones FindState gives the first.
int AnimatorController::AddState(std::string name, float duration, bool loop, float speed) {
    AnimatorState state;
    // The hash is taken before the name is moved away; after the move it could be that of an empty
    // string.
    state.hash = Animator::StringToHash(name);
    state.name = std::move(name);
    state.duration = duration;
    state.loop = loop;
    state.speed = speed;
    _states.push_back(std::move(state));
    return static_cast<int>(_states.size()) - 1;
}

// The position in the list matters: conditions store it, and animators keep their values in the
// same order.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
    AnimatorParameter parameter;
    parameter.hash = Animator::StringToHash(name);
    parameter.name = std::move(name);
    parameter.type = type;
    _parameters.push_back(std::move(parameter));
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    // With parameters "speed" and "jump" added in that order, a condition on "jump" gets index 1.
    // A parameter added after the transition leaves the condition at -1, since nothing resolves it
    // again.
    for (auto& condition : transition.conditions) condition.parameterIndex = FindParameterIndex(condition.parameterHash);
    _transitions.push_back(std::move(transition));
}

// A linear search; the result is -1 when no state has this hash.
int AnimatorController::FindState(int hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const { return FindState(Animator::StringToHash(name)); }

// The pointer leads into the parameter list, so a later AddParameter can make it invalid. Keep the
// index for longer use.
const AnimatorParameter* AnimatorController::FindParameter(int hash) const {
    const int index = FindParameterIndex(hash);
    return index >= 0 ? &_parameters[static_cast<std::size_t>(index)] : nullptr;
}

int AnimatorController::FindParameterIndex(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Engine
