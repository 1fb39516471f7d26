/*
 * Checks how scenes are loaded, activated and replaced, using scene files from the fixtures
 * folder. LoadSceneAsync only begins an operation; the tests then run frames and watch the
 * operation, the active scene and the logged errors. A load either activates the new scene or
 * faults and leaves the old one in place. The fixture resets the engine around each test, points
 * the manager at the fixture scenes and collects error lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/AssetCatalog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/LifecycleProbe.h"
#include "engine/templates/TestComponents.h"

namespace {

using Engine::FrameLoop;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneManager;
using Engine::SceneObject;
using EngineTests::LifecycleProbe;
using ::testing::ElementsAre;

// Without the environment variable the path is relative to the working directory, so the tests
// must then run from the source root.
std::string FixtureScenes() {
    const char* root = std::getenv("BISTRO_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/tests/engine/fixtures/scenes";
}

// One millisecond is too short for a fixed step, so journals hold no FixedUpdate lines.
void Frame() { FrameLoop::RunFrame(0.001f, 0.0); }

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetForTests();
        EngineTests::RegisterTestComponents();
        // Set after the reset, as is done again wherever a test resets the engine midway.
        SceneManager::SetScenesDirectory(FixtureScenes());
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });
        Engine::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Debug::SetConsoleEnabled(true);
        // The sink captures this and must not outlive the fixture.
        Engine::Debug::RemoveSink(_sink);
        FrameLoop::ResetForTests();
    }

    std::vector<std::string> journal;
    std::vector<std::string> errors;

private:
    int _sink = 0;
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::CreateScene("First");
    SceneObject& keeper = SceneObject::Create("Keeper");
    SceneObject& keeperChild = SceneObject::Create("Child", &keeper);
    keeperChild.AddComponent<LifecycleProbe>("kept", journal);
    // Covers the whole object tree: the probe sits on the child and survives along with its
    // parent.
    keeper.MarkPersistent();
    SceneObject& temp = SceneObject::Create("Temp");
    temp.AddComponent<LifecycleProbe>("temp", journal);
    auto keeperHandle = keeper.GetHandle();
    auto tempHandle = temp.GetHandle();

    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](Scene& scene, LoadSceneMode mode) {
        loaded.push_back(scene.Name() + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
        // Components of the new scene are awake when the event fires.
        EXPECT_EQ(scene.FindRoot("Room")->Find("Table")->GetComponent<EngineTests::TestLink>()->awakeCount, 1);
    });

    auto operation = SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    // Drops the Awake and OnEnable lines from the setup, so the journal shows only what the
    // loading frame does.
    journal.clear();

    Frame();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Completion().IsCompleted());
    EXPECT_THAT(loaded, ElementsAre("Level/single"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Level");
    EXPECT_EQ(SceneManager::ActiveScene().Path(), "scenes/Level");
    EXPECT_EQ(SceneManager::FindScene("First"), nullptr);
    EXPECT_FALSE(tempHandle);
    EXPECT_TRUE(keeperHandle);
    EXPECT_TRUE(keeper.IsPersistent());
    // The old scene's objects go first, then the surviving probe has its first frame. It gets
    // Start only now because no frame ran before, and the lack of kept.OnDisable shows that it
    // stayed enabled throughout the switch.
    EXPECT_THAT(journal, ElementsAre("temp.OnDisable", "temp.OnDestroy", "kept.Start", "kept.Update", "kept.LateUpdate"));

    // A reference across roots resolves inside the scene.
    SceneObject* table = SceneManager::ActiveScene().FindRoot("Room")->Find("Table");
    ASSERT_NE(table, nullptr);
    auto* link = table->GetComponent<EngineTests::TestLink>();
    EXPECT_EQ(link->target.Get(), SceneManager::ActiveScene().FindRoot("Main Camera"));
    EXPECT_FLOAT_EQ(link->speed, 1.5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneManagerTest, ActivationWaitsForPermission) {
    SceneManager::CreateScene("First");
    auto operation = SceneManager::LoadSceneAsync("Level");
    // Must be set before the first frame, since this scene would otherwise activate in that frame.
    operation->AllowSceneActivation = false;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(operation->IsDone());
    // Progress stops at 0.9 while the operation waits for permission and reaches 1.0 only with
    // activation.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");

    operation->AllowSceneActivation = true;
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Level");
}

TEST_F(SceneManagerTest, ASceneThatCannotBeBuiltFaultsAndKeepsTheOldScene) {
    for (const char* name : {"Broken", "Missing"}) {
        SCOPED_TRACE(name);
        errors.clear();
        SceneManager::CreateScene("First");
        SceneObject& survivor = SceneObject::Create("Survivor");
        auto operation = SceneManager::LoadSceneAsync(name);
        Frame();
        // A failed load is done as well, so code waiting for it does not hang. The completion
        // status tells failure from success.
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->Completion().Status(), Engine::TaskStatus::Faulted);
        EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
        EXPECT_TRUE(survivor.IsAlive());
        // Each name must log a single error that contains its file name. The list is cleared at
        // the top of the loop, so the passes do not add up.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], ::testing::HasSubstr(std::string(name) + ".json"));
        // Gives the second name a fresh engine, with the scenes directory set anew after the
        // reset.
        FrameLoop::ResetForTests();
        SceneManager::SetScenesDirectory(FixtureScenes());
    }
}

TEST_F(SceneManagerTest, ASceneActivatesOnceTheAssetsItRequiresHaveLoaded) {
    // This is the only test here that sets an asset root, so it resets the catalog itself at both
    // ends.
    Engine::AssetCatalog::ResetForTests();
    const char* root = std::getenv("BISTRO_SOURCE_DIR");
    Engine::AssetCatalog::SetRoot(std::string(root != nullptr ? root : ".") + "/tests/engine/fixtures/assets");
    SceneManager::CreateScene("First");
    auto dressed = SceneManager::LoadSceneAsync("Dressed");
    Frame();
    EXPECT_FALSE(dressed->IsDone()) << "its atlas arrives a frame later";
    Frame();
    ASSERT_TRUE(dressed->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Dressed");
    EXPECT_NE(Engine::AssetCatalog::FindLoaded("UI.Atlas"), nullptr);

    // A required asset that fails fails the scene; the loaded one stays.
    auto undressed = SceneManager::LoadSceneAsync("Undressed");
    Frame();
    Frame();
    ASSERT_TRUE(undressed->IsDone());
    // The earlier scene stays active and only the new operation faults, just as with a scene file
    // that cannot be built.
    EXPECT_EQ(undressed->Completion().Status(), Engine::TaskStatus::Faulted);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Dressed");
    ASSERT_EQ(errors.size(), 1u);
    // The message names both the scene and the address that failed, so the cause can be found from
    // the log alone.
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Scene \"Undressed\" cannot be loaded: Address \"Nope\""));

    // The scene holds its assets for as long as it is loaded.
    SceneManager::Reset();
    // No frame runs after Reset, so the atlas is released inside that call.
    EXPECT_EQ(Engine::AssetCatalog::FindLoaded("UI.Atlas"), nullptr);
    Engine::AssetCatalog::ResetForTests();
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::CreateScene("First");
    SceneObject& stays = SceneObject::Create("Stays");
    auto operation = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(operation->IsDone());
    // The added scene is loaded but not active, and the objects of First stay alive.
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    EXPECT_TRUE(stays.IsAlive());
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
    ASSERT_TRUE(SceneManager::SetActiveScene(*SceneManager::FindScene("Level")));
    // New objects go into the active scene, so the switch shows in where this one lands.
    EXPECT_EQ(SceneObject::Create("New").GetScene()->Name(), "Level");
}

}  // namespace
