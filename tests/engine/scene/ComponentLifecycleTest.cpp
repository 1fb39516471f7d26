/*
 * Pins down the order of component callbacks and the moment at which activation, disabling and
 * destruction take effect. Probes write tagged lines into the fixture's journal; a test makes a
 * change or runs a frame and then compares the lines added since it last took them. Awake,
 * OnEnable and OnDisable can run inside the call that causes them, while Start and the update
 * passes wait for a frame. Destroy only leaves a request that is carried out at the end of a
 * frame.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/LifecycleProbe.h"

namespace {

using Engine::FrameLoop;
using Engine::Handle;
using Engine::SceneObject;
using EngineTests::LifecycleProbe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frames this short never reach a fixed step, so journals stay readable.
void Frame() { FrameLoop::RunFrame(0.001f, 0.0); }

class ComponentLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::ResetForTests(); }
    // Done here rather than in a destructor, so that journal still exists for any line a probe
    // writes while it is torn down.
    void TearDown() override { FrameLoop::ResetForTests(); }

    // Hands over the lines and leaves an empty vector at the same address, so the pointers held by
    // the probes stay valid.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(ComponentLifecycleTest, RunsCallbacksInOrderOverAnObjectsLife) {
    SceneObject& object = SceneObject::Create("A");
    object.AddComponent<LifecycleProbe>("a", journal);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));

    // 0.02 s is long enough for one fixed step, which falls between Start and Update.
    FrameLoop::RunFrame(0.02f, 0.02);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));

    object.SetActive(false);
    // This frame adds no line, since the object is inactive. Activating it again brings OnEnable
    // but no second Awake or Start.
    Frame();
    object.SetActive(true);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));

    SceneObject::Destroy(object);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Frame();
    // The frame that carries out the destruction no longer updates the object, so there is no
    // a.Update before a.OnDisable.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(ComponentLifecycleTest, InactiveOrDisabledComponentsWaitForActivation) {
    SceneObject& parent = SceneObject::Create("Parent");
    // Deactivated before the components are added, so that AddComponent does not even call Awake.
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("Child", &parent);
    child.AddComponent<LifecycleProbe>("c", journal);
    auto& disabled = parent.AddComponent<LifecycleProbe>("d", journal);
    disabled.SetEnabled(false);
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    parent.SetActive(true);
    // Activation reaches the parent's components before the child's. Awake needs only an active
    // object, so the disabled d gets it too, but OnEnable also needs the component to be enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("d.Awake", "c.Awake", "c.OnEnable"));

    // Off and on again repeats only the enable pair for c. The disabled d stays silent until
    // SetEnabled.
    parent.SetActive(false);
    parent.SetActive(true);
    disabled.SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("c.OnDisable", "c.OnEnable", "d.OnEnable"));
}

TEST_F(ComponentLifecycleTest, ChangesDuringAnUpdateFollowTheDocumentedRules) {
    auto& a = SceneObject::Create("A").AddComponent<LifecycleProbe>("a", journal);
    auto& b = SceneObject::Create("B").AddComponent<LifecycleProbe>("b", journal);
    SceneObject& cObject = SceneObject::Create("C");
    // A handle, because c is destroyed below and a plain reference could not be asked about it
    // afterwards.
    Handle<LifecycleProbe> c(&cObject.AddComponent<LifecycleProbe>("c", journal));
    Frame();
    // Drops the lines of creation and first frame, so that the next check starts from components
    // already running.
    TakeJournal();

    // a runs first and disables b, destroys c and creates d.
    a.onUpdate = [&] {
        b.SetEnabled(false);
        SceneObject::Destroy(cObject);
        SceneObject::Create("D").AddComponent<LifecycleProbe>("d", journal);
        // Limits the action to one frame. It comes last because the assignment destroys this
        // lambda and its captures.
        a.onUpdate = nullptr;
    };
    Frame();
    // The disabled b and the doomed c miss the rest of this Update pass. The new d misses it as
    // well, but gets Start before LateUpdate and takes part there. The destruction of c comes
    // after all passes.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "b.OnDisable", "d.Awake", "d.OnEnable", "a.LateUpdate",
                                           "d.Start", "d.LateUpdate", "c.OnDisable", "c.OnDestroy"));
    EXPECT_FALSE(c);

    // Re-enabled during an Update, b joins from the next pass and keeps its place.
    a.onUpdate = [&] {
        b.SetEnabled(true);
        a.onUpdate = nullptr;
    };
    Frame();
    Frame();
    // In the first frame b has no Update but does have LateUpdate. In the second it updates
    // between a and d, although it was enabled after d was created.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "b.OnEnable", "d.Update", "a.LateUpdate", "b.LateUpdate",
                                           "d.LateUpdate", "a.Update", "b.Update", "d.Update", "a.LateUpdate",
                                           "b.LateUpdate", "d.LateUpdate"));
}

TEST_F(ComponentLifecycleTest, ComponentsUpdateInCreationOrderNotHierarchyOrder) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root);
    // The child's component is made before the root's, so a walk down the hierarchy would put
    // second ahead of first and fail the check.
    child.AddComponent<LifecycleProbe>("first", journal);
    root.AddComponent<LifecycleProbe>("second", journal);
    SceneObject::Create("Other").AddComponent<LifecycleProbe>("third", journal);
    Frame();
    TakeJournal();
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("first.Update", "second.Update", "third.Update", "first.LateUpdate",
                                           "second.LateUpdate", "third.LateUpdate"));
}

TEST_F(ComponentLifecycleTest, HandlesReadEmptyOnceDestructionTakesEffect) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    auto& probe = child.AddComponent<LifecycleProbe>("p", journal);
    Handle<SceneObject> parentHandle = parent.GetHandle();
    Handle<SceneObject> childHandle = child.GetHandle();
    Handle<LifecycleProbe> probeHandle(&probe);
    // A handle converted to the base type must notice the destruction as well.
    Handle<Engine::Component> asBase = probeHandle;

    SceneObject::Destroy(parent);
    // The request marks the object and everything below it at once, while the handles still read
    // as alive.
    EXPECT_TRUE(parent.IsDestroyRequested());
    EXPECT_TRUE(probe.IsDestroyRequested());
    EXPECT_TRUE(childHandle) << "destruction is deferred to the end of the frame";

    Frame();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_TRUE(asBase.IsDestroyed());
    EXPECT_EQ(probeHandle.Get(), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().RootCount(), 0u);
}

TEST_F(ComponentLifecycleTest, DestroyingOneComponentKeepsItsObject) {
    SceneObject& object = SceneObject::Create("A");
    auto& doomed = object.AddComponent<LifecycleProbe>("doomed", journal);
    auto& kept = object.AddComponent<LifecycleProbe>("kept", journal);
    Handle<LifecycleProbe> doomedHandle(&doomed);
    // Given a component, Destroy removes just that one and leaves the object in place.
    SceneObject::Destroy(doomed);
    Frame();
    EXPECT_FALSE(doomedHandle);
    ASSERT_EQ(object.Components().size(), 1u);
    // Both components have the same type, so finding kept shows that the lookup no longer meets
    // doomed.
    EXPECT_EQ(object.GetComponent<LifecycleProbe>(), &kept);

    Handle<SceneObject> objectHandle = object.GetHandle();
    // Takes effect inside the call, so the handle is empty without a frame.
    SceneObject::DestroyImmediate(object);
    EXPECT_FALSE(objectHandle);
}

TEST_F(ComponentLifecycleTest, AFailingUpdateIsLoggedAndOthersStillRun) {
    std::vector<std::string> errors;
    // The sink captures the local vector, so it must be removed before the test returns.
    const int sink = Engine::Debug::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    Engine::Debug::SetConsoleEnabled(false);
    auto& bad = SceneObject::Create("Bad").AddComponent<LifecycleProbe>("bad", journal);
    SceneObject::Create("Good").AddComponent<LifecycleProbe>("good", journal);
    bad.onUpdate = [] { throw std::runtime_error("boom"); };
    Frame();
    Engine::Debug::SetConsoleEnabled(true);
    Engine::Debug::RemoveSink(sink);
    // Contains rather than an exact list, because the journal also holds the lines from creation
    // and from the other passes.
    EXPECT_THAT(journal, ::testing::Contains("good.Update"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("boom"));
    // The log names the scene object, Bad, and not just the exception text. The probe's own tag is
    // lower case and would not match.
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Bad"));
}

}  // namespace
