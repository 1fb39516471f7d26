/*
 * Checks four singleton bases through small subclasses: a plain class, a component placed in a
 * scene, a persistent component created on demand, and a config read from a JSON asset. Instances
 * and the content directory are static state that outlasts a test. The fixture therefore resets
 * the frame loop and Registry, while the config tests reset the instances they managed to load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tools/singletons/ComponentSingleton.h"
#include "tools/singletons/ConfigSingleton.h"
#include "tools/singletons/PersistentComponentSingleton.h"
#include "tools/singletons/Singleton.h"
#include "tools/support/LogCapture.h"

namespace SingletonTestTypes {

class Registry : public Velto::Tools::Singleton<Registry> {
public:
    int id = 0;
};

class HudRoot : public Velto::Tools::ComponentSingleton<HudRoot> {
public:
    // Shows that the base calls Init once for an instance.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class WindowsHost : public Velto::Tools::PersistentComponentSingleton<WindowsHost> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class KitchenTuning : public Velto::Tools::ConfigSingleton<KitchenTuning> {
public:
    int stoveCount = 0;
    std::string label;

protected:
    void ReadConfig(const nlohmann::json& data) override {
        // A missing stoveCount throws, because at() requires the key, while a missing label falls
        // back to an empty string.
        stoveCount = data.at("stoveCount").get<int>();
        label = data.value("label", "");
    }
};

class BrokenTuning : public Velto::Tools::ConfigSingleton<BrokenTuning> {
protected:
    // Accepts any data, so a null Instance() for this type comes from the base's handling of the
    // asset and not from here.
    void ReadConfig(const nlohmann::json&) override {}
};

// Its asset does not exist at first; the retry test writes it midway.
class LateTuning : public Velto::Tools::ConfigSingleton<LateTuning> {
public:
    int value = 0;

protected:
    void ReadConfig(const nlohmann::json& data) override { value = data.at("value").get<int>(); }
};

}  // namespace SingletonTestTypes

namespace {

using namespace SingletonTestTypes;

std::string FixtureContent() {
    // Without the variable the path is relative, so the tests then have to run from the source
    // root.
    const char* root = std::getenv("BISTRO_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/tests/tools/fixtures/content";
}

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::ResetForTests(); }
    void TearDown() override {
        Registry::ResetInstance();
        Engine::FrameLoop::ResetForTests();
        Engine::Platform::SetContentDirectory("");
    }
};

TEST_F(SingletonTest, PlainSingletonIsCreatedOnceAndReplacedByALaterConstruction) {
    Registry& first = Registry::Instance();
    first.id = 1;
    EXPECT_EQ(&Registry::Instance(), &first);
    {
        // Constructing a Registry directly makes it the current instance until it goes out of
        // scope.
        Registry replacement;
        replacement.id = 2;
        EXPECT_EQ(Registry::Instance().id, 2);
    }
    // An id of 0 and not 1 shows that the first instance does not come back either.
    EXPECT_EQ(Registry::Instance().id, 0) << "a fresh instance once the replacement is gone";
}

TEST_F(SingletonTest, ComponentSingletonRegistersWhenCreatedAndClearsWhenDestroyed) {
    EXPECT_EQ(HudRoot::Instance(), nullptr);
    Engine::SceneObject& object = Engine::SceneObject::Create("Hud");
    HudRoot& hud = object.AddComponent<HudRoot>();
    ASSERT_EQ(HudRoot::Instance(), &hud);
    // Init has already run by the time AddComponent returns.
    EXPECT_EQ(hud.inits, 1);
    EXPECT_FALSE(object.IsPersistent());

    Engine::SceneObject::DestroyImmediate(object);
    EXPECT_EQ(HudRoot::Instance(), nullptr);
}

TEST_F(SingletonTest, PersistentSingletonIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    WindowsHost* host = WindowsHost::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(WindowsHost::Instance(), host);
    EXPECT_EQ(host->inits, 1);
    EXPECT_EQ(host->GetSceneObject().Name(), "WindowsHost");
    EXPECT_TRUE(host->GetSceneObject().IsPersistent());

    Engine::SceneObject::DestroyImmediate(host->GetSceneObject());
    WindowsHost* recreated = WindowsHost::Instance();
    ASSERT_NE(recreated, nullptr);
    // A count of 1 fits a new instance. Comparing pointers would prove little, since the allocator
    // may reuse the address.
    EXPECT_EQ(recreated->inits, 1);
}

TEST_F(SingletonTest, ConfigSingletonLoadsTheAssetNamedAfterTheClass) {
    Engine::Platform::SetContentDirectory(FixtureContent());
    ToolsTests::LogCapture log;
    KitchenTuning* tuning = KitchenTuning::Instance();
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->stoveCount, 3);
    EXPECT_EQ(tuning->label, "test kitchen");
    EXPECT_EQ(tuning->Name(), "KitchenTuning");
    EXPECT_EQ(KitchenTuning::Instance(), tuning);
    EXPECT_TRUE(log.Lines().empty());
    // TearDown resets only Registry among the singletons, so the loaded config is dropped here.
    KitchenTuning::ResetInstance();
}

TEST_F(SingletonTest, ConfigSingletonReportsAMissingOrBrokenAssetAndRetries) {
    const auto dir = std::filesystem::temp_directory_path() / ("bistro-config-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // A scratch content directory lets the test add an asset later without writing into the source
    // tree.
    std::filesystem::create_directories(dir / "resources");
    std::filesystem::copy_file(FixtureContent() + "/resources/BrokenTuning.json", dir / "resources/BrokenTuning.json");
    Engine::Platform::SetContentDirectory(dir.string());
    ToolsTests::LogCapture log;

    // The failure is reported once per call and is not remembered, which is what lets the same
    // call succeed after the file appears below.
    EXPECT_EQ(LateTuning::Instance(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[LateTuning] A required asset is missing in the Resources folder");

    EXPECT_EQ(BrokenTuning::Instance(), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].level, Engine::LogLevel::Error);

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Instance() reads it.
    std::ofstream(dir / "resources/LateTuning.json") << R"({"value": 5})";
    ASSERT_NE(LateTuning::Instance(), nullptr);
    EXPECT_EQ(LateTuning::Instance()->value, 5);
    LateTuning::ResetInstance();
    std::filesystem::remove_all(dir);
}

}  // namespace
