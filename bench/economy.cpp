// The economy's hot paths: adding to a resource that two listeners follow,
// taking from one, and a level check that passes 100 levels from one gain.
// Allocations are counted per call; the level check should stay within 20 us.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "balance/BalanceSystem.h"
#include "balance/ConfigRegistry.h"
#include "balance/remote/ConfigClient.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/signals/SignalBus.h"
#include "economy/levels/LevelSystem.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceRestorableProfile.h"
#include "economy/resources/ResourcesSystem.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "profile/universal/UniversalProfileContainer.h"

namespace {

using Models::ResourceType;

// Ceil((L / 1e9) ^ 1.5) is 1 below level 1e9: each point of experience is one
// level however high the iterations climb, with a real power computed per level.
constexpr const char* OnePointPerLevel = R"([{"configId": "m1", "levelValue": 1, "x": 1e9, "y": 1.5}])";

// Both resets come first because the client and the registry are reached through static calls and
// so are shared by the whole process, while each benchmark run builds a new Economy. The documents
// must be handed over before the models are prepared from them.
void LoadBalance() {
    Game::ConfigClient::ResetForTests();
    Game::ConfigRegistry::ResetForTests();
    Game::ConfigDocuments documents;
    documents.Directory = "memory";
    // Each entry gives a document name, a path used as its label and the JSON text itself. The
    // configIdResourceModel values in ResourceData match the configId values in
    // ResourceModelStandard, so an id has to be changed in both.
    documents.Documents = {
        {"ResourceData", "memory/ResourceData.json", R"([
            {"configId": "resource_soft", "configIdResourceModel": "model_soft"},
            {"configId": "resource_xp", "configIdResourceModel": "model_xp"}])"},
        {"ResourceModelStandard", "memory/ResourceModelStandard.json", R"([
            {"configId": "model_soft", "startValue": 0, "type": 1},
            {"configId": "model_xp", "startValue": 0, "type": 3}])"},
        {"LevelMilestone", "memory/LevelMilestone.json", OnePointPerLevel},
    };
    Game::ConfigClient::DataManager().SetDocuments(std::move(documents), {});
    Game::ConfigRegistry::PrepareModelsAndData();
}

// The resources and level systems over a fresh profile in a temporary
// directory, made and registered as the gameplay set-up does.
class Economy {
public:
    // The order matters: the data directory is set before the controller starts, the signal bus
    // and balance are registered before the systems that may look them up are made, and the
    // resources system is registered before the level system is created.
    Economy() {
        Engine::Debug::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "bistro-bench-economy-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer. It
        // returns a pointer into that buffer, and the assignment copies the text before pattern
        // goes out of scope.
        _directory = ::mkdtemp(pattern.data());
        Engine::Platform::SetDataDirectory(_directory);
        LoadBalance();
        _balance.CreateModel();
        Game::Services::SL::Register<Game::Signals::ISignalBus>(&_signalBus);
        Game::Services::SL::Register<Game::IBalanceProvider>(&_balance);
        // Both record types are added before the controller gets a chance to read or create
        // profile records.
        Velto::Profile::UniversalProfileContainer::AddType<Game::Data::ResourceProfile>();
        Velto::Profile::UniversalProfileContainer::AddType<Game::Data::ResourceRestorableProfile>();
        _profileController.Init();
        _profileController.StartProfileManagers();
        _resources = _profileController.CreateProfileManager<Game::ResourcesSystem>();
        Game::Services::SL::Register<Game::IResourcesSystem>(_resources.get());
        _levels = _profileController.CreateProfileManager<Game::LevelSystem>();
        Game::Services::SL::Register<Game::ILevelSystem>(_levels.get());
    }
    ~Economy() {
        // These references are dropped in the reverse of creation order and while the directory
        // still exists. Left to member destruction, that would happen only after remove_all had
        // run.
        _levels.reset();
        _resources.reset();
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument rather than by
        // throwing, which matters in a destructor, where an escaping exception ends the process.
        std::filesystem::remove_all(_directory, ignored);
        Engine::Debug::SetConsoleEnabled(true);
    }

    Game::ResourcesSystem& Resources() { return *_resources; }
    Game::LevelSystem& Levels() { return *_levels; }

private:
    std::string _directory;
    // Declared ahead of the bus, the balance and the controller, so it is ready before the
    // constructor body registers anything and is destroyed after them.
    Game::Services::ScopedServiceLocator _locator;
    Game::Signals::SignalBus _signalBus;
    Game::BalanceSystem _balance;
    Velto::Profile::ProfileController _profileController;
    std::shared_ptr<Game::ResourcesSystem> _resources;
    std::shared_ptr<Game::LevelSystem> _levels;
};

// A listener that keeps the latest amount, which gives each notification a visible effect that can
// be read after the loop.
class Follower {
public:
    void OnAmount(int amount) { _last = amount; }
    int Last() const { return _last; }

private:
    int _last = 0;
};

// Call this after the timed loop, with a count taken just before it. There is no tolerance: one
// allocation in 1000 calls gives 0.001, which already marks the run as failed.
void ReportAllocations(benchmark::State& state, std::int64_t before) {
    const auto perCall =
        static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["allocs_per_call"] = benchmark::Counter(perCall);
    if (perCall > 0.0) state.SkipWithError("a call allocated");
}

void BM_AddResourceTwoListeners(benchmark::State& state) {
    Economy economy;
    auto& resources = economy.Resources();
    Follower hud;
    Follower counter;
    resources.SubscribeToAmountChangedEvent(ResourceType::Soft, {&hud, &Follower::OnAmount});
    resources.SubscribeToAmountChangedEvent(ResourceType::Soft, {&counter, &Follower::OnAmount});
    resources.AddResource(ResourceType::Soft, 1);  // first use of the signal type creates its collection
    const std::int64_t before = BenchSupport::Allocations();
    for (auto _ : state) {
        resources.AddResource(ResourceType::Soft, 1);
        // Makes the compiler assume that memory is read here, so the writes of one call cannot be
        // merged with those of the next.
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(hud.Last() + counter.Last());
}
BENCHMARK(BM_AddResourceTwoListeners);

void BM_TrySubtractResource(benchmark::State& state) {
    Economy economy;
    auto& resources = economy.Resources();
    Follower hud;
    resources.SubscribeToAmountChangedEvent(ResourceType::Soft, {&hud, &Follower::OnAmount});
    // Two billion still fits in a 32-bit int, whose maximum is 2,147,483,647, and leaves enough to
    // take one unit per iteration without running out.
    resources.AddResource(ResourceType::Soft, 2'000'000'000);
    resources.TrySubtractResource(ResourceType::Soft, 1);
    const std::int64_t before = BenchSupport::Allocations();
    bool paid = true;
    for (auto _ : state) {
        // The &= does not short-circuit, so the subtraction runs even after a failure, and a
        // single failure keeps paid false until the check after the loop.
        paid &= resources.TrySubtractResource(ResourceType::Soft, 1);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    if (!paid) state.SkipWithError("a subtraction failed");
    benchmark::DoNotOptimize(hud.Last());
}
BENCHMARK(BM_TrySubtractResource);

void BM_LevelCheckHundredLevels(benchmark::State& state) {
    Economy economy;
    auto& resources = economy.Resources();
    std::int64_t levels = 0;
    // The level carries over between iterations: 10,000 of them climb a million levels, still far
    // below the 1e9 up to which one point buys one level.
    for (auto _ : state) {
        const int before = economy.Levels().GetLevelsSystemSetup().CurrentLevel;
        resources.AddResource(ResourceType::Experience, 100);
        // Nothing in the loop asks for a level check, so the gain shows here only if the check
        // runs inside AddResource.
        levels += economy.Levels().GetLevelsSystemSetup().CurrentLevel - before;
    }
    // Compares the total over the run: 50 iterations must give exactly 5000 levels, so one short
    // or extra level fails the benchmark.
    if (levels != 100 * static_cast<std::int64_t>(state.iterations())) state.SkipWithError("not 100 levels per gain");
    state.counters["levels_per_gain"] =
        benchmark::Counter(static_cast<double>(levels) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelCheckHundredLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
