// Profile persistence: serializing a typical six-section profile (target at
// most 50 us), reading and applying it (at most 200 us), and a full save with
// its two durable writes (reported as measured; it depends on the disk).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/models/ResourceType.h"
#include "core/models/StatType.h"
#include "economy/levels/LevelsSystemProfile.h"
#include "economy/purchases/PurchasingSystemProfile.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceRestorableProfile.h"
#include "economy/resources/ResourcesProfile.h"
#include "economy/stats/StatsProfile.h"
#include "economy/upgrades/UpgradesProfile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "profile/controller/ProfileManager.h"
#include "profile/converters/JsonConverters.h"
#include "profile/json/JsonSerializer.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "profile/TestRecords.h"

namespace {

using Game::Data::LevelsSystemProfile;
using Game::Data::PurchasingSystemProfile;
using Game::Data::ResourceProfile;
using Game::Data::ResourceRestorableProfile;
using Game::Data::ResourcesProfile;
using Game::Data::StatsProfile;
using Game::Data::UpgradesProfile;
using Velto::Profile::IProfile;
using Velto::Profile::ProfileController;
using Velto::Profile::ProfileManager;
using Velto::Profile::UniversalProfileContainer;

// The stage section's record comes with the stage system; until then the
// profile tests' record of the same shape stands in for it.
using ProfileTests::StageSystemProfile;

// Drives both the stats and the upgrades sections, so an entry added here lengthens both and
// changes the measured size.
constexpr Models::StatType AllStats[] = {Models::StatType::Attack, Models::StatType::Speed,
                                         Models::StatType::CriticalAttackChance, Models::StatType::CriticalAttack,
                                         Models::StatType::Health, Models::StatType::HealthRegen};

// A mid-game player: seven resources (two restorable), six stats and upgrade tracks.
void FillResources(ResourcesProfile& profile) {
    const Models::ResourceType standard[] = {Models::ResourceType::Soft, Models::ResourceType::Hard,
                                             Models::ResourceType::Experience, Models::ResourceType::AwakeningToken,
                                             Models::ResourceType::EnhancementToken};
    for (const auto type : standard) {
        auto record = std::make_shared<ResourceProfile>();
        record->ResourceType = type;
        record->ResourceAmount = 123456;
        // The map key and the record's own ResourceType are set from the same variable and have to
        // agree. Create wraps the record, so standard and restorable ones can share one map.
        profile.ResourceProfilesByType[type] = UniversalProfileContainer::Create(record);
    }
    for (const auto type : {Models::ResourceType::Key1, Models::ResourceType::Key2}) {
        auto record = std::make_shared<ResourceRestorableProfile>();
        record->ResourceType = type;
        record->ResourceAmount = 3;
        // Only the restorable records carry a remaining time, which is why the two keys are filled
        // in a loop of their own.
        record->TimeLeft = 1234.5f;
        profile.ResourceProfilesByType[type] = UniversalProfileContainer::Create(record);
    }
}

void FillLevels(LevelsSystemProfile& profile) { profile.Level = 37; }

void FillStats(StatsProfile& profile) {
    for (const auto stat : AllStats) profile.StatProfiles.push_back({stat, 17.25f});
}

// Leaves the section as default-constructed. The function is still needed, because SectionManager
// takes a fill function as a template argument.
void FillPurchase(PurchasingSystemProfile&) {}

void FillUpgrades(UpgradesProfile& profile) {
    for (const auto stat : AllStats) profile.UpgradeProfiles.push_back({stat, 12.5f, 24, 98765});
}

void FillStage(StageSystemProfile& profile) {
    profile.StageIndex = 14;
    profile.DefeatedGuestsCount = 23;
    profile.StageProfile.WaveIndex = 2;
}

// The names are arrays at namespace scope because a string literal cannot be passed as a template
// argument, whereas an array with static storage can.
constexpr char ResourcesName[] = "Resources";
constexpr char LevelsName[] = "Levels";
constexpr char StatsName[] = "Stats";
constexpr char PurchaseName[] = "Purchase";
constexpr char UpgradesName[] = "Upgrades";
constexpr char StageName[] = "Stage";

// Owns one section; a new player gets the mid-game record above.
template <class TProfile, const char* Name, void (*Fill)(TProfile&)>
class SectionManager : public ProfileManager<TProfile> {
public:
    SectionManager() : ProfileManager<TProfile>(Name) {}

protected:
    // Supplies the section's contents when there is no saved one to use. In this program that is
    // the first controller, built in BenchData; the later ones find the file it saved.
    std::shared_ptr<TProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<TProfile>();
        Fill(*profile);
        return profile;
    }
    // The sections only hold data here, so there is nothing to refresh when a profile is set.
    void OnProfileSet() override {}
};

// In the order the gameplay set-up creates them.
void CreateManagers(ProfileController& controller) {
    // The returned pointers are dropped here and in the calls below, so from then on the managers
    // live only as long as the controller keeps them.
    controller.CreateProfileManager<SectionManager<ResourcesProfile, ResourcesName, FillResources>>();
    controller.CreateProfileManager<SectionManager<LevelsSystemProfile, LevelsName, FillLevels>>();
    controller.CreateProfileManager<SectionManager<StatsProfile, StatsName, FillStats>>();
    controller.CreateProfileManager<SectionManager<PurchasingSystemProfile, PurchaseName, FillPurchase>>();
    controller.CreateProfileManager<SectionManager<UpgradesProfile, UpgradesName, FillUpgrades>>();
    controller.CreateProfileManager<SectionManager<StageSystemProfile, StageName, FillStage>>();
}

// A scratch data directory holding one saved typical profile, removed at exit.
class BenchData {
public:
    // The data directory is switched to the scratch path before any controller exists, so that
    // neither reading nor saving touches another profile. The controller is local: what it leaves
    // for the benchmarks is the file written by Save.
    BenchData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bistro-bench-profile-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
        Engine::Platform::SetDataDirectory(_path);
        // The console is not turned back on, so log output stays out of the timings for the rest
        // of the process.
        Engine::Debug::SetConsoleEnabled(false);
        UniversalProfileContainer::AddType<ResourceProfile>();
        UniversalProfileContainer::AddType<ResourceRestorableProfile>();
        ProfileController controller;
        controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
        CreateManagers(controller);
        controller.Save();
    }
    ~BenchData() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

private:
    std::string _path;
};

// Built on the first call and shared by the benchmarks after that, so the directory is made and
// filled once per process, and not at all if no benchmark runs. As a static it is destroyed at
// normal exit, which removes the directory.
BenchData& Data() {
    static BenchData data;
    return data;
}

void BM_SerializeTypicalProfile(benchmark::State& state) {
    // Called for its side effect: the saved profile and the data directory must be in place before
    // the controller below is initialised. It happens ahead of the loop and so is not timed.
    Data();
    ProfileController controller;
    controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
    CreateManagers(controller);
    // Uses the controller's own settings, so it has to come after Init, which is given the
    // converters.
    const Velto::Profile::JsonSerializer serializer(controller.JsonSerializerSettings());
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Produces the full text anew in each iteration, so building and freeing the string are
        // part of the time.
        std::string text = controller.ProfileData()->ToJsonText(serializer);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // The size comes from the last iteration. The profile does not change during the loop, so it
    // stands for the others too.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeTypicalProfile)->Unit(benchmark::kMicrosecond);

// Start-up path: read the main file, parse it, convert and apply all six sections.
void BM_ReadAndApplyTypicalProfile(benchmark::State& state) {
    Data();
    for (auto _ : state) {
        // A new controller per iteration makes each load start from nothing. Its construction, the
        // creation of the managers and its destruction are therefore included in the time.
        ProfileController controller;
        // The managers are created before Init, the reverse of the other two benchmarks, so the
        // sections are already waiting when the file is read and its contents are applied.
        CreateManagers(controller);
        controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
        benchmark::DoNotOptimize(controller.ProfileData());
    }
}
BENCHMARK(BM_ReadAndApplyTypicalProfile)->Unit(benchmark::kMicrosecond);

// Serialize plus the durable writes of the main file and the backup.
void BM_SaveTypicalProfile(benchmark::State& state) {
    Data();
    ProfileController controller;
    controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
    CreateManagers(controller);
    for (auto _ : state) {
        // No field is changed between iterations, so each call saves the same data over the
        // previous files.
        controller.Save();
    }
}
// Waiting for the disk uses little processor time. Real time makes those waits count, both in the
// reported figure and when the library chooses how many iterations to run.
BENCHMARK(BM_SaveTypicalProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
