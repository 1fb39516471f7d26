/*
 * Tests asset lookup against a small fixture folder. With AddressAssetsProvider an address has to
 * be loaded first, by LoadAssets and enough frames to finish it, before GetAsset yields the asset;
 * the refused lookups give null and one error line. ResourcesAssetsProvider answers without a
 * prior load and stays silent when it finds nothing. The catalog, frame loop and content directory
 * are static, so tests reset or restore them.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/AddressAssetsProvider.h"
#include "core/assets/AssetProviderExtensions.h"
#include "core/assets/ResourcesAssetsProvider.h"
#include "core/assets/UiAssetsProvider.h"
#include "core/services/ScopedServiceLocator.h"
#include "engine/animation/MotionComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "tools/support/LogCapture.h"

namespace {

using Game::Assets::AddressAssetsProvider;
using Game::Assets::AssetProviderExtensions;
using Game::Assets::IAssetsProvider;

// Without BISTRO_SOURCE_DIR the path is relative, so the tests then have to run from the source
// root.
std::string FixtureDirectory() {
    const char* source = std::getenv("BISTRO_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/tests/core/fixtures/assetproviders";
}

class AssetProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Engine::AssetCatalog::ResetForTests();
        Engine::RegisterMotionComponents();
        Engine::AssetCatalog::SetRoot(FixtureDirectory());
    }
    void TearDown() override { Engine::AssetCatalog::ResetForTests(); }

    // The time passed in stays at 0, as the loads need frames to run and not a clock that
    // advances.
    static void Frame() { Engine::FrameLoop::RunFrame(0.016f, 0.0); }
    // Loads and waits for the loads to finish.
    static void Load(AddressAssetsProvider& provider, const std::vector<std::string>& addresses) {
        const Engine::Task<void> done = provider.LoadAssets(addresses);
        // Loads make progress only while frames run. The limit of ten frames turns a load that
        // never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 10 && !done.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(done.IsCompletedSuccessfully());
    }

    // The single error line a lookup wrote, or "" when there was none.
    template <class Lookup>
    static std::string ErrorOf(Lookup lookup) {
        // The capture is created here, so lines written by earlier loads are not counted.
        ToolsTests::LogCapture log;
        lookup();
        if (log.Lines().empty()) return "";
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns a string.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        return log.Lines()[0].text;
    }
};

TEST_F(AssetProvidersTest, LoadedAssetsAreFetchedByTypeAndComponent) {
    AddressAssetsProvider provider;
    Load(provider, {"Views.Spark", "UI.Atlas", "UI.Icon"});

    Engine::SceneObject* spark = nullptr;
    provider.GetAsset("Views.Spark", spark);
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->IsAsset());
    Engine::ParticleEffect* effect = nullptr;
    AssetProviderExtensions::GetComponent(provider, "Views.Spark", effect);
    // Both ways must lead to the same component, so the extension looks at the loaded asset itself
    // and not at a copy.
    EXPECT_EQ(effect, spark->GetComponent<Engine::ParticleEffect>());

    std::shared_ptr<const Engine::Sprite> sprite;
    AssetProviderExtensions::GetSprite(provider, "UI.Atlas", "Frown", sprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Frown");
    // The sprite variable still holds Frown at this point, so null afterwards proves that a failed
    // lookup clears its output.
    AssetProviderExtensions::GetSprite(provider, "UI.Atlas", "Nope", sprite);
    EXPECT_EQ(sprite, nullptr);

    Game::Services::ScopedServiceLocator locator;
    // UiAssetsProvider is given no provider and finds it through the locator, so it must be
    // registered first. The locator is declared after the provider and is therefore destroyed
    // before it, while the registered pointer is still valid.
    locator.Locator().Register<IAssetsProvider>(&provider);
    const auto coin = Game::Assets::UiAssetsProvider::GetSprite("UI.Icon");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, "circle");
}

TEST_F(AssetProvidersTest, EveryFailedLookupIsLoggedAndGivesNothing) {
    AddressAssetsProvider provider;
    // The load as a whole completes successfully although Broken fails; that failure is reported
    // by the lookup below.
    Load(provider, {"Views.Spark", "UI.Atlas", "Broken"});
    const std::string tag = "[AddressAssetsProvider] ";
    struct Case {
        const char* name;
        std::function<bool()> lookup;  // true when it yielded nothing
        std::string error;
    };
    const Case cases[] = {
        {"never loaded",
         [&] {
             Engine::SceneObject* o = nullptr;
             provider.GetAsset("Views.Other", o);
             return o == nullptr;
         },
         tag + "Asset with id Views.Other not loaded yet"},
        {"failed load",
         [&] {
             Engine::SceneObject* o = nullptr;
             provider.GetAsset("Broken", o);
             return o == nullptr;
         },
         tag + "Asset with id Broken loading failed"},
        {"sprite of a template",
         [&] {
             std::shared_ptr<const Engine::Sprite> s;
             provider.GetAsset("Views.Spark", s);
             return s == nullptr;
         },
         tag + "Asset is not \"Engine::Sprite\" type"},
        {"sprite of an atlas of two",
         [&] {
             std::shared_ptr<const Engine::Sprite> s;
             provider.GetAsset("UI.Atlas", s);
             return s == nullptr;
         },
         tag + "Asset is not \"Engine::Sprite\" type"},
        {"component of an atlas",
         [&] {
             Engine::ParticleEffect* c = nullptr;
             AssetProviderExtensions::GetComponent(provider, "UI.Atlas", c);
             return c == nullptr;
         },
         tag + "Asset is not \"Engine::SceneObject\" type"},
    };
    for (const Case& c : cases) {
        bool empty = false;
        // ErrorOf returns the log text, so the lookup's own result comes out through the captured
        // flag. It starts as false so that a lookup that never ran would fail.
        EXPECT_EQ(ErrorOf([&] { empty = c.lookup(); }), c.error) << c.name;
        EXPECT_TRUE(empty) << c.name;
    }
}

TEST_F(AssetProvidersTest, LookupDuringTheLoadAndAfterReleaseIsRefused) {
    AddressAssetsProvider provider;
    // With nothing to load the task is complete at once, without a frame.
    EXPECT_TRUE(provider.LoadAssets({}).IsCompletedSuccessfully());

    // The address is listed twice, which loads it twice; the release further down depends on that.
    const Engine::Task<void> done = provider.LoadAssets({"Views.Spark", "Views.Spark"});
    EXPECT_FALSE(done.IsCompleted());
    Engine::SceneObject* spark = nullptr;
    EXPECT_EQ(ErrorOf([&] { provider.GetAsset("Views.Spark", spark); }),
              "[AddressAssetsProvider] Proto with id Views.Spark loading");
    EXPECT_EQ(spark, nullptr);
    for (int i = 0; i < 10 && !done.IsCompleted(); ++i) Frame();

    // Releasing the second load leaves the first one holding the asset.
    provider.ReleaseAssets({"Views.Spark", "Never.Loaded"});
    // The provider refuses the asset although the catalog still holds it, because its own entry
    // for the address decides.
    EXPECT_EQ(ErrorOf([&] { provider.GetAsset("Views.Spark", spark); }),
              "[AddressAssetsProvider] Asset with id Views.Spark was loaded but then unloaded");
    EXPECT_NE(Engine::AssetCatalog::FindLoaded("Views.Spark"), nullptr);
    // Releasing an address that was never loaded must not create an entry for it.
    EXPECT_EQ(provider.FindInfo("Never.Loaded"), nullptr);

    // A new load reuses the entry with a fresh handle.
    Load(provider, {"Views.Spark"});
    EXPECT_EQ(ErrorOf([&] { provider.GetAsset("Views.Spark", spark); }), "");
    EXPECT_NE(spark, nullptr);
}

TEST_F(AssetProvidersTest, ResourcesAreReadFromTheResourcesFolderWithoutComplaint) {
    const std::string previous = Engine::Platform::ContentDirectory();
    Engine::Platform::SetContentDirectory(FixtureDirectory());
    Game::Assets::ResourcesAssetsProvider provider;
    // None of the names looked up below is passed to a load, which shows that lookups here do not
    // depend on one.
    EXPECT_TRUE(provider.LoadAssets({"Anything"}).IsCompletedSuccessfully());

    Engine::SceneObject* spark = nullptr;
    Engine::SceneObject* again = nullptr;
    std::shared_ptr<const Engine::Sprite> coin;
    // These outputs start as non-null dummies, so null at the end proves that the lookup wrote it.
    // They are only compared, never dereferenced.
    Engine::SceneObject* missing = reinterpret_cast<Engine::SceneObject*>(1);
    Engine::SpriteAtlas* wrongType = reinterpret_cast<Engine::SpriteAtlas*>(1);
    Engine::SceneObject* outside = reinterpret_cast<Engine::SceneObject*>(1);
    // All six lookups share one capture, so the empty result means that none of them logged a
    // line.
    EXPECT_EQ(ErrorOf([&] {
                  provider.GetAsset("Spark", spark);
                  provider.GetAsset("Spark", again);
                  provider.GetAsset("sub/Coin", coin);
                  provider.GetAsset("Missing", missing);
                  provider.GetAsset("Spark", wrongType);
                  provider.GetAsset("../catalog", outside);
              }),
              "");
    // Restored before the ASSERT checks, because a failing ASSERT leaves the test early and would
    // skip it.
    Engine::Platform::SetContentDirectory(previous);

    ASSERT_NE(spark, nullptr);
    // Asking twice gives the same object, so a resource is not built anew for each lookup.
    EXPECT_EQ(again, spark);
    EXPECT_NE(spark->GetComponent<Engine::ParticleEffect>(), nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "Coin");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(wrongType, nullptr);
    // A path that climbs out of the resources folder gives null, just like a missing name.
    EXPECT_EQ(outside, nullptr);
}

}  // namespace
