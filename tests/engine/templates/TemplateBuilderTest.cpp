/*
 * Parses JSON templates into object trees, instantiates them and checks both the copies and the
 * errors. A test first calls ParseTemplate, asserts Ok() before it touches root, then hands the
 * root or one of its components to Instantiate. The template stays an inert asset, while copies
 * live in the scene and get their references resolved again. The fixture registers the test
 * components before any parsing and collects error-level log lines, so that a failing template can
 * be compared with what was logged. Bad templates run through one parameterised test that expects
 * exactly one error each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TestComponents.h"
#include "support/CaseName.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::TemplateBuilder;
using Engine::Vector3;
using EngineTests::TestKinds;
using EngineTests::TestLink;
using EngineTests::TestTag;

// Reference paths start at the template's root, not at the object that holds them, so Head is
// reached as "Body/Head". The waypoints repeat both objects, to show that references inside a list
// are resolved too.
constexpr const char* kGuest = R"({
  "name": "Guest", "position": [0, 0, 0],
  "components": [ { "type": "TestLink", "speed": 2.5,
                    "target": { "ref": "Body/Head" },
                    "tag": { "ref": "Body", "component": "TestTag" },
                    "anchor": { "ref": "" },
                    "waypoints": [ { "ref": "Body" }, { "ref": "Body/Head" } ] } ],
  "children": [
    { "name": "Body", "position": [0, 1, 0],
      "components": [ { "type": "TestTag", "value": 7 } ],
      "children": [ { "name": "Head", "position": [0, 0.5, 0] } ] }
  ]
})";

// Gives each test a reset engine, the registered test components and a record of the errors logged
// while it runs.
class TemplateBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        EngineTests::RegisterTestComponents();
        // The sink captures this fixture, so it has to be removed before the fixture dies. Other
        // log levels are dropped, which lets tests compare the whole vector with the expected
        // errors.
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) logged.emplace_back(line);
        });
        // Error lines are expected in the failing cases; the sink still receives them while the
        // console is off.
        Engine::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Debug::SetConsoleEnabled(true);
        // Removed ahead of the engine reset, so nothing logged during the reset reaches this
        // fixture.
        Engine::Debug::RemoveSink(_sink);
        Engine::FrameLoop::ResetForTests();
    }

    std::vector<std::string> logged;

private:
    int _sink = 0;
};

TEST_F(TemplateBuilderTest, CopiesOfATemplateReferToThemselves) {
    auto built = TemplateBuilder::ParseTemplate(kGuest, "Guest.json");
    // ASSERT ends the test here on failure, before root is dereferenced. The message checks for an
    // empty list first, since indexing errors[0] would then be invalid.
    ASSERT_TRUE(built.Ok()) << (built.errors.empty() ? "" : built.errors[0]);
    const SceneObject& guest = *built.root;
    EXPECT_TRUE(guest.IsAsset());
    EXPECT_EQ(guest.GetComponent<TestLink>()->awakeCount, 0) << "templates never run";

    SceneObject& first = Engine::Instantiate(guest, {10, 0, 0}, Quaternion::Euler(0, 90, 0));
    SceneObject& second = Engine::Instantiate(guest, {-10, 0, 0}, Quaternion::Identity());

    // Each copy's references are compared with objects found inside that same copy. A pointer left
    // on the template or on the other copy would fail here.
    for (SceneObject* copy : {&first, &second}) {
        auto* link = copy->GetComponent<TestLink>();
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(copy->IsAsset());
        EXPECT_EQ(link->awakeCount, 1);
        EXPECT_FLOAT_EQ(link->speed, 2.5f);
        EXPECT_EQ(link->target.Get(), copy->Find("Body/Head"));
        EXPECT_EQ(link->tag, copy->Find("Body")->GetComponent<TestTag>());
        EXPECT_EQ(link->anchor, &copy->GetTransform());
        ASSERT_EQ(link->waypoints.size(), 2u);
        EXPECT_EQ(link->waypoints[1].Get(), copy->Find("Body/Head"));
    }
    EXPECT_EQ(first.GetComponent<TestLink>()->positionAtAwake, Vector3(10, 0, 0)) << "placed before Awake";
    // Body and Head sit straight above the root, so the yaw of 90 does not shift them and x stays
    // 10.
    EXPECT_NEAR(first.Find("Body/Head")->GetTransform().Position().x, 10.0f, 1e-5f);

    // The copies share nothing: changing one leaves the other and the template alone.
    first.Find("Body")->GetComponent<TestTag>()->value = 99;
    SceneObject::Destroy(*first.Find("Body/Head"));
    // Handles are read after a frame has run, so the test does not depend on whether Destroy acts
    // at once.
    Engine::FrameLoop::RunFrame(0.001f, 0.0);
    // The handle of the first copy now tests false, while the second copy's and the template's
    // still lead to their own Head.
    EXPECT_FALSE(first.GetComponent<TestLink>()->target);
    EXPECT_TRUE(second.GetComponent<TestLink>()->target);
    EXPECT_EQ(second.Find("Body")->GetComponent<TestTag>()->value, 7);
    EXPECT_EQ(guest.Find("Body")->GetComponent<TestTag>()->value, 7);
    EXPECT_EQ(guest.GetComponent<TestLink>()->target.Get(), guest.Find("Body/Head"));
}

TEST_F(TemplateBuilderTest, CopiesUnderAParentAndOfAComponent) {
    auto built = TemplateBuilder::ParseTemplate(kGuest, "Guest.json");
    ASSERT_TRUE(built.Ok());
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({0, 5, 0});

    SceneObject& child = Engine::Instantiate(*built.root, holder.GetTransform());
    EXPECT_EQ(child.Parent(), &holder);
    // The template's root is at (0, 0, 0), which is applied relative to the holder and so lands on
    // the holder's world position.
    EXPECT_EQ(child.GetTransform().Position(), Vector3(0, 5, 0));

    // Copying a component copies its object; the result is the copy's component.
    const TestTag& bodyTag = *built.root->Find("Body")->GetComponent<TestTag>();
    TestTag& copiedTag = Engine::Instantiate(bodyTag, {1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(copiedTag.value, 7);
    EXPECT_EQ(copiedTag.GetSceneObject().Name(), "Body");
    // The copy takes the component's object together with its children, so Head comes along
    // although only a tag on Body was passed.
    EXPECT_NE(copiedTag.GetSceneObject().Find("Head"), nullptr);
    EXPECT_EQ(copiedTag.GetSceneObject().GetScene(), &Engine::SceneManager::ActiveScene());

    SceneObject& codeMade = SceneObject::Create("Code");
    // Instantiate accepts templates only; an object made in code is refused with an exception, not
    // copied.
    EXPECT_THROW(Engine::Instantiate(codeMade), std::logic_error);
}

TEST_F(TemplateBuilderTest, ACopiedPartKeepsPointingAtTheRestOfItsOriginal) {
    // Mesh holds one reference into its own subtree, Pivot, and one to its sibling branch,
    // Skeleton/Head. Copying Mesh alone therefore splits them into one that can move to the copy
    // and one that cannot.
    auto built = TemplateBuilder::ParseTemplate(R"({"name": "Figure", "children": [
        {"name": "Skeleton", "children": [{"name": "Head"}]},
        {"name": "Mesh", "components": [{"type": "TestLink", "speed": 1, "target": {"ref": "Skeleton/Head"},
                                         "anchor": {"ref": "Mesh/Pivot"}}],
         "children": [{"name": "Pivot"}]}]})",
                                                "Figure.json");
    ASSERT_TRUE(built.Ok());
    const TestLink& original = *built.root->Find("Mesh")->GetComponent<TestLink>();
    SceneObject& holder = SceneObject::Create("Holder");

    TestLink& copy = Engine::Instantiate(original, holder.GetTransform());
    // Inside the copied part references resolve in the copy, outside it in the original.
    EXPECT_EQ(copy.anchor, &copy.GetSceneObject().Find("Pivot")->GetTransform());
    EXPECT_EQ(copy.target.Get(), built.root->Find("Skeleton/Head"));
    // Keeping a reference to the original is normal and logs no error. The message is evaluated
    // only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TemplateBuilderTest, ReadsEveryFieldKind) {
    // Values are chosen to differ from the defaults in TestKinds, so a field that was skipped
    // shows up. 200 fits an unsigned byte but not a signed one.
    auto built = TemplateBuilder::ParseTemplate(R"({
      "name": "Kinds", "active": false, "scale": [2, 2, 2], "rotation": [0, 90, 0],
      "components": [ { "type": "TestKinds", "flag": true, "count": -4, "small": 200, "precise": 0.125,
        "label": "hello", "mood": "Hungry", "offset": [1, 2, 3], "turn": [0, 180, 0], "tint": "#FF8000",
        "fill": "#00000080", "weights": [0.5, 1, 2],
        "seats": [ { "side": "left", "offset": [1, 0] }, { "side": "right" } ],
        "range": { "min": 1, "max": 3 } } ]
    })", "Kinds.json");
    ASSERT_TRUE(built.Ok()) << (built.errors.empty() ? "" : built.errors[0]);
    const auto& k = *built.root->GetComponent<TestKinds>();
    EXPECT_FALSE(built.root->ActiveSelf());
    EXPECT_EQ(built.root->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(k.flag);
    EXPECT_EQ(k.count, -4);
    EXPECT_EQ(k.small, 200);
    EXPECT_DOUBLE_EQ(k.precise, 0.125);
    EXPECT_EQ(k.label, "hello");
    EXPECT_EQ(k.mood, EngineTests::TestMood::Hungry);
    EXPECT_EQ(k.offset, Vector3(1, 2, 3));
    // Compared by angle because a quaternion and its negation stand for the same rotation.
    EXPECT_NEAR(Quaternion::Angle(k.turn, Quaternion::Euler(0, 180, 0)), 0.0f, 1e-3f);
    // The green byte 0x80 is 128, so the channel is 128 / 255. A colour of six digits has no alpha
    // and gets 1; the eight-digit fill takes its alpha from the last two digits.
    EXPECT_FLOAT_EQ(k.tint.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(k.tint.a, 1.0f);
    EXPECT_FLOAT_EQ(k.fill.a, 128.0f / 255.0f);
    EXPECT_EQ(k.weights, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    ASSERT_EQ(k.seats.size(), 2u);
    // The second seat has no offset and is still accepted, since only side is required.
    EXPECT_EQ(k.seats[1].side, "right");
    EXPECT_EQ(k.seats[0].offset, Engine::Vector2(1, 0));
    EXPECT_EQ(k.range[1], 3);
}

// One broken template and the exact error line it must produce.
struct BadCase {
    const char* name;
    const char* json;
    const char* line;
};
// gtest finds this overload through the type's namespace and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Deriving from the fixture gives the parameterised cases the same registration and log capture.
class BadTemplateTest : public TemplateBuilderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, IsReportedInOneLineAndFails) {
    const BadCase& c = GetParam();
    auto built = TemplateBuilder::ParseTemplate(c.json, "t.json");
    EXPECT_FALSE(built.Ok());
    // Exactly one error means that a single mistake causes no follow-up errors. It is an ASSERT
    // because the next check indexes the first element.
    ASSERT_EQ(built.errors.size(), 1u) << ::testing::PrintToString(built.errors);
    EXPECT_EQ(built.errors[0], c.line);
    EXPECT_EQ(logged, built.errors) << "problems are logged at error level";
}

// Lines are built as file, object path, field, then problem. A nested object shows its whole path,
// as in Guest/Body, and a list element its index, as in seats[0].side. In NotJson the stray brace
// is the 17th character of the second line, hence column 17. In OutOfRange 300 is above 255, the
// largest value of the byte field.
const BadCase kBadCases[] = {
    {"NotJson", "{ \"name\": \"Guest\",\n  \"children\": [ } ",
     "t.json: invalid JSON at line 2, column 17: syntax error while parsing value - unexpected '}'; expected "
     "'[', '{', or a literal"},
    {"UnknownType", R"({"name": "Guest", "components": [{"type": "Nope"}]})",
     "t.json: Guest: components[0].type: unknown component type \"Nope\""},
    {"MissingRequired", R"({"name": "Guest", "children": [{"name": "Body", "components": [{"type": "TestLink"}]}]})",
     "t.json: Guest/Body: TestLink.speed: required field is not set"},
    {"WrongType", R"({"name": "Guest", "components": [{"type": "TestLink", "speed": "fast"}]})",
     "t.json: Guest: TestLink.speed: expected a number"},
    {"DanglingPath", R"({"name": "Guest", "components": [{"type": "TestLink", "speed": 1, "target": {"ref": "Body/Nose"}}]})",
     "t.json: Guest: TestLink.target: path \"Body/Nose\" resolves to nothing"},
    {"WrongComponent", R"({"name": "Guest", "components": [{"type": "TestLink", "speed": 1, "tag": {"ref": ""}}]})",
     "t.json: Guest: TestLink.tag: object \"\" has no component of the expected type"},
    {"NotAReference", R"({"name": "Guest", "components": [{"type": "TestLink", "speed": 1, "target": "Body"}]})",
     "t.json: Guest: TestLink.target: expected a reference {\"ref\": \"path/from/root\"}"},
    {"OutOfRange", R"({"name": "Guest", "components": [{"type": "TestKinds", "small": 300}]})",
     "t.json: Guest: TestKinds.small: value out of range"},
    {"UnknownEnumName", R"({"name": "Guest", "components": [{"type": "TestKinds", "mood": "Grumpy"}]})",
     "t.json: Guest: TestKinds.mood: unknown value \"Grumpy\""},
    {"BadColour", R"({"name": "Guest", "components": [{"type": "TestKinds", "tint": "#12345"}]})",
     "t.json: Guest: TestKinds.tint: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]"},
    {"BadListElement", R"({"name": "Guest", "components": [{"type": "TestKinds", "seats": [{"offset": [1, 2]}]}]})",
     "t.json: Guest: TestKinds.seats[0].side: required field is not set"},
    {"BadTransform", R"({"name": "Guest", "children": [{"name": "Arm", "position": [1, 2]}]})",
     "t.json: Guest/Arm: position: expected [x, y, z]"},
};

// The last argument is the functor gtest calls to name the test of each case.
INSTANTIATE_TEST_SUITE_P(TemplateProblems, BadTemplateTest, ::testing::ValuesIn(kBadCases),
                         TestSupport::CaseName{});

TEST_F(TemplateBuilderTest, AMissingFileIsReported) {
    auto built = TemplateBuilder::LoadTemplate("no/such/template.json");
    EXPECT_FALSE(built.Ok());
    // The tail is the system's text for a missing file, so this expectation holds on platforms
    // that word it this way.
    EXPECT_THAT(built.errors, ::testing::ElementsAre("no/such/template.json: cannot be read: No such file or directory"));
}

}  // namespace
