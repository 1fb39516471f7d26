/*
 * Defines components whose fields cover the kinds of value a template can hold, and registers them
 * under the type names used in JSON. RegisterTestComponents has to run before a template that
 * names them is parsed. Each registration pairs a type name with a function that reads the JSON
 * into the component's fields: Require reports an error when the field is absent, while Read
 * leaves the default in place.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace EngineTests {

class TestTag : public Engine::Component {
public:
    int value = 0;
};

// Holds references of every kind, resolved per copy.
class TestLink : public Engine::Component {
public:
    float speed = 0.0f;
    Engine::Handle<Engine::SceneObject> target;
    TestTag* tag = nullptr;
    Engine::Transform* anchor = nullptr;
    std::vector<Engine::Handle<Engine::SceneObject>> waypoints;
    // Stays 0 on a template and becomes 1 on a copy, which is how tests see whether Awake ran and
    // how often.
    int awakeCount = 0;
    Engine::Vector3 positionAtAwake;

protected:
    void Awake() override {
        ++awakeCount;
        // Stored here because a later look at the transform could not show whether the object was
        // placed before or after Awake.
        positionAtAwake = GetTransform().Position();
    }
};

// The values leave a gap at 1, so the name table needs a filler in its middle slot.
enum class TestMood { Calm = 0, Hungry = 2 };

struct TestSeat {
    std::string side;
    Engine::Vector2 offset;
};

// One field of every plain kind the reader supports.
class TestKinds : public Engine::Component {
public:
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    double precise = 0.0;
    std::string label = "default";
    TestMood mood = TestMood::Calm;
    Engine::Vector3 offset;
    Engine::Quaternion turn;
    Engine::Color tint;
    Engine::Color fill;
    std::vector<float> weights;
    std::vector<TestSeat> seats;
    int range[2] = {0, 0};
};

// Runs in the set-up of each template test, so the same names are registered repeatedly within one
// process.
inline void RegisterTestComponents() {
    using Engine::ComponentRegistry;
    using Engine::FieldReader;
    ComponentRegistry::Register<TestTag>("TestTag", [](TestTag& t, const FieldReader& f) { f.Read("value", t.value); });
    ComponentRegistry::Register<TestLink>("TestLink", [](TestLink& l, const FieldReader& f) {
        f.Require("speed", l.speed);
        f.Read("target", l.target);
        f.Read("tag", l.tag);
        f.Read("anchor", l.anchor);
        f.Read("waypoints", l.waypoints);
    });
    ComponentRegistry::Register<TestKinds>("TestKinds", [](TestKinds& k, const FieldReader& f) {
        f.Read("flag", k.flag);
        f.Read("count", k.count);
        f.Read("small", k.small);
        f.Read("precise", k.precise);
        f.Read("label", k.label);
        // The position in the array is the enum value: "Hungry" is at index 2 and so gives
        // TestMood::Hungry.
        f.ReadEnum("mood", k.mood, std::array<const char*, 3>{"Calm", "", "Hungry"});
        f.Read("offset", k.offset);
        f.Read("turn", k.turn);
        f.Read("tint", k.tint);
        f.Read("fill", k.fill);
        f.Read("weights", k.weights);
        f.ReadList("seats", k.seats, [](TestSeat& seat, const FieldReader& s) {
            s.Require("side", seat.side);
            s.Read("offset", seat.offset);
        });
        // The min and max keys of the nested object land in elements 0 and 1 of the array. The
        // lambda captures k because the nested reader passes in only itself.
        f.ReadObject("range", [&](const FieldReader& r) {
            r.Require("min", k.range[0]);
            r.Require("max", k.range[1]);
        });
    });
}

}  // namespace EngineTests
