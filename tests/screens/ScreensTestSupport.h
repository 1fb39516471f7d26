/*
 * Gives screen tests a running UI without the real economy: in-memory resources and upgrades are
 * registered with the service locator, frames are stepped by hand and log lines are collected. A
 * test queues input, advances frames, then reads the fakes, the scene or the log. The upgrades pay
 * out of the same resources object that tests inspect, so a purchase shows in both. Much engine
 * state is global, which is why it is reset before and after a test. A second fixture adds a live
 * windows manager and the game's window observers, and asks for windows by firing on the shared
 * signal bus.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/models/upgrades/UpgradeView.h"
#include "balance/remote/ConfigClient.h"
#include "core/input/InteractiveBlocker.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/signals/SignalBus.h"
#include "economy/resources/IResourcesSystem.h"
#include "economy/resources/ResourceStandardSetup.h"
#include "economy/upgrades/IUpgradesSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "screens/ScreenComponents.h"
#include "support/BinaryRun.h"
#include "support/TemplateAssets.h"
#include "tools/time/RealTimeTicker.h"
#include "ui/bindings/BindingComponents.h"
#include "ui/windows/WindowsComponents.h"

namespace ScreensTests {

using Models::ResourceType;
using Models::StatType;

// Amounts by kind, with the standard setup for every kind.
class FakeResources final : public Game::IResourcesSystem {
public:
    // Open to tests, which may set amounts directly; a kind with no entry counts as zero.
    std::map<ResourceType, int> amounts;

    // A kind not seen before starts at zero, and a negative value is accepted, so the amount can
    // drop below zero.
    void AddResource(ResourceType type, int value) override { amounts[type] += value; }
    // Holding exactly the price is enough: 100 held and 100 asked leaves 0. On failure the amount
    // stays as it was.
    bool TrySubtractResource(ResourceType type, int value) override {
        if (amounts[type] < value) return false;
        amounts[type] -= value;
        return true;
    }
    // Uses find because this method is const and the map's operator[] would insert an entry.
    int GetResourceAmount(ResourceType type) const override {
        const auto it = amounts.find(type);
        return it == amounts.end() ? 0 : it->second;
    }
    // Listeners are dropped, so a change of amount notifies nobody through this interface.
    void SubscribeToAmountChangedEvent(ResourceType, const AmountChangedListener&) override {}
    void UnsubscribeToAmountChangedEvent(ResourceType, const AmountChangedListener&) override {}
    // Each call builds a new setup from the amount held at that moment.
    std::shared_ptr<const Game::ResourceSetup> GetResourceSetup(ResourceType type) override {
        return std::make_shared<Game::ResourceStandardSetup>(nullptr, GetResourceAmount(type));
    }
};

// Tracks with a value, a step per level and a price in soft currency that
// grows by `priceStep` per level.
class FakeUpgrades final : public Game::IUpgradesSystem {
public:
    // With the defaults, one upgrade takes the value from 10 to 12, the price from 100 to 150 and
    // the level from 1 to 2.
    struct Track {
        float value = 10.0f;
        float step = 2.0f;
        int price = 100;
        int priceStep = 50;
        int level = 1;
    };

    // Keeps only a reference, so the resources must outlive this object.
    explicit FakeUpgrades(FakeResources& resources) : _resources(resources) {}

    // Adding the same type again replaces its track but appends another view, so add each type
    // once.
    void AddTrack(StatType type, Track track) {
        tracks[type] = track;
        auto view = std::make_unique<Models::Upgrades::UpgradeView>();
        view->Type = type;
        view->IconAdress = "Upgrade." + std::string(Models::ToString(type));
        view->NameLoc.Key = "Upgrades/" + std::string(Models::ToString(type));
        // The raw pointer is taken before the move empties `view`; the view itself stays at the
        // same address when its owner moves into the vector.
        _views.push_back(view.get());
        _ownedViews.push_back(std::move(view));
    }

    // Payment comes first, so a refused purchase leaves the track untouched. With default numbers
    // and 250 soft, two upgrades cost 100 and 150, and a third at 200 is refused. A type without a
    // track makes at() throw.
    void Upgrade(StatType type) override {
        Track& t = tracks.at(type);
        if (!_resources.TrySubtractResource(ResourceType::Soft, t.price)) return;
        t.value += t.step;
        t.price += t.priceStep;
        ++t.level;
    }
    float GetUpgradeValue(StatType type) const override { return tracks.at(type).value; }
    float GetNextUpgradeValue(StatType type) const override { return tracks.at(type).value + tracks.at(type).step; }
    // There is no top level: a price is returned for every track, however often it was upgraded.
    std::optional<Game::ResourcePriceModel> GetNextUpgradePriceModel(StatType type) const override {
        return Game::ResourcePriceModel(ResourceType::Soft, tracks.at(type).price);
    }
    const Game::RecordList<Models::Upgrades::UpgradeView>& GetUpgradeViews() const override { return _views; }
    // Uses the same limit as TrySubtractResource, so a true answer means Upgrade would go through
    // at the current amount.
    bool CanUpgrade(StatType type) const override {
        return _resources.GetResourceAmount(ResourceType::Soft) >= tracks.at(type).price;
    }

    std::map<StatType, Track> tracks;

private:
    FakeResources& _resources;
    Game::RecordList<Models::Upgrades::UpgradeView> _views;
    // Owns what _views points to; the two lists grow together in AddTrack.
    std::vector<std::unique_ptr<Models::Upgrades::UpgradeView>> _ownedViews;
};

// Registers every component type, installs the services the screens resolve
// (signal bus, input blocker, resources, upgrades, assets) and records the
// log. Frames advance 1/60 s of game and real time.
class ScreensFixture : public testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Engine::Input::ResetForTests();
        Engine::EventSystem::ResetForTests();
        Velto::Tools::Time::RealTimeTicker::Reset();
        // The blocker list is static, so an entry left by an earlier test would still be there.
        Game::Interactive::InteractiveBlocker::Blockers.clear();
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterUiComponents();
        Game::Ui::RegisterBindingComponents();
        Velto::Windows::RegisterWindowsComponents();
        Game::Ui::RegisterScreenComponents();
        // A key missing from `texts` yields an empty string. The hook captures this fixture, so it
        // must not be called once the fixture is gone.
        Game::ConfigClient::SetLocalizationHook([this](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? std::string() : it->second;
        });
        // The locator is given plain pointers to objects this fixture owns.
        auto& locator = _locator.Locator();
        locator.Register<Game::Signals::ISignalBus>(&signalBus);
        blocker = std::make_unique<Game::Interactive::InteractiveBlocker>();
        locator.Register<Game::Interactive::IInteractiveBlocker>(blocker.get());
        locator.Register<Game::IResourcesSystem>(&resources);
        locator.Register<Game::IUpgradesSystem>(&upgrades);
        locator.Register<Game::Assets::IAssetsProvider>(&assets);
        // The line arrives as a view and is stored as a string of its own. The returned id is what
        // TearDown needs to remove the sink, which captures this fixture.
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        Engine::Debug::SetConsoleEnabled(false);
    }

    void TearDown() override {
        Engine::FrameLoop::ResetForTests();
        Engine::SceneManager::Reset();
        Engine::Input::ResetForTests();
        Velto::Tools::Time::RealTimeTicker::Reset();
        Game::Interactive::InteractiveBlocker::Blockers.clear();
        Game::ConfigClient::ResetForTests();
        // Comes after the resets above, so lines they write can still reach `log`.
        Engine::Debug::RemoveSink(_sink);
        Engine::Debug::SetConsoleEnabled(true);
    }

    // A template of the repository's content (kept for the test's life).
    Engine::SceneObject& LoadTemplate(const std::string& file) {
        auto built = Engine::TemplateBuilder::LoadTemplate(TestSupport::SourceDir() + "/content/assets/templates/ui/" + file);
        EXPECT_TRUE(built.Ok()) << testing::PrintToString(built.errors);
        // The vector holds owning pointers, so references returned earlier stay valid when it
        // grows.
        _templates.push_back(std::move(built.root));
        return *_templates.back();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Advanced before the frame runs, so the first frame sees a time of 1/60 s, not zero.
            _clock += Step;
            Engine::FrameLoop::RunFrame(Step, _clock);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 0.6 s gives 36 frames even if the float division
    // lands just under 36.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }

    // The object must have a RectTransform, since the result is dereferenced unchecked.
    static Engine::Vector2 CentreOf(const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
    // A press and a release in one frame at the object's centre.
    void Tap(const Engine::SceneObject& object, int pointerId = 0) {
        const Engine::Vector2 at = CentreOf(object);
        // Both events are queued before the single frame below, so that frame handles the whole
        // tap.
        Engine::Input::QueuePointerDown(at.x, at.y, pointerId);
        Engine::Input::QueuePointerUp(at.x, at.y, pointerId);
        Frames(1);
    }

    Game::Services::SimpleServiceLocator& Locator() { return _locator.Locator(); }

    // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
    // matches every line.
    long Count(const std::string& text) const {
        long count = 0;
        for (const std::string& line : log) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // _locator is declared after the services it points to, so it is destroyed before them.
    Game::Signals::SignalBus signalBus;
    std::unique_ptr<Game::Interactive::InteractiveBlocker> blocker;
    FakeResources resources;
    // Must stay below `resources`: members are built in declaration order and this one binds to
    // it.
    FakeUpgrades upgrades{resources};
    TestSupport::TemplateAssets assets;
    std::map<std::string, std::string> texts;
    std::vector<std::string> log;

private:
    Game::Services::ScopedServiceLocator _locator;
    std::vector<std::unique_ptr<Engine::SceneObject>> _templates;
    double _clock = 0.0;
    int _sink = 0;
};

}  // namespace ScreensTests

#include "core/signals/WindowSignals.h"
#include "engine/templates/Instantiate.h"
#include "screens/windows/WindowOpenObservers.h"
#include "screens/windows/WindowsQueueObserver.h"
#include "ui/windows/WindowsManager.h"

namespace ScreensTests {

// The content's windows container copied into the scene, with the game's
// window-open and queue observers, as the gameplay set-up makes them.
class WindowsFixture : public ScreensFixture {
protected:
    // The base goes first because it registers the component types and services before the
    // template is loaded and the observers are created.
    void SetUp() override {
        ScreensFixture::SetUp();
        // The manager in use is the copy; the loaded template stays with the base fixture.
        manager = &Engine::Instantiate(*LoadTemplate("WindowsContainer.json").GetComponent<Velto::Windows::WindowsManager>());
        observers = std::make_unique<Game::Ui::WindowOpenObservers>();
        queueObserver = std::make_unique<Game::Ui::WindowsQueueObserver>();
    }
    void TearDown() override {
        // The observers go while the scene and the services still exist; the base then resets the
        // scene.
        observers.reset();
        queueObserver.reset();
        ScreensFixture::TearDown();
    }

    void Ask(Models::WindowType type) { signalBus.Fire(Game::Signals::WindowSignals::Open(type)); }

    // The active object at `path` under the live window of class TWindow.
    template <class TWindow>
    Engine::SceneObject* InWindow(const std::string& path) const {
        // Yields null when the manager has no current window of this class, so callers that
        // dereference the result must open the window first.
        Velto::Windows::BaseWindow* window = manager->GetCurrentWindow(typeid(TWindow));
        return window != nullptr ? window->GetSceneObject().Find(path) : nullptr;
    }

    Velto::Windows::WindowsManager* manager = nullptr;
    std::unique_ptr<Game::Ui::WindowOpenObservers> observers;
    std::unique_ptr<Game::Ui::WindowsQueueObserver> queueObserver;
};

}  // namespace ScreensTests
