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

#include <nlohmann/ordered_map.hpp>

#include "core/models/ResourceType.h"
#include "core/models/StatType.h"
#include "engine/platform/Debug.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "profile/controller/ProfileManager.h"
#include "profile/converters/JsonConverters.h"
#include "profile/json/JsonSerializer.h"
#include "profile/universal/UniversalProfileContainer.h"

namespace {

using Velto::Profile::IProfile;
using Velto::Profile::ProfileController;
using Velto::Profile::ProfileManager;
using Velto::Profile::UniversalProfileContainer;

struct ResourceProfile : IProfile {
    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    std::int32_t ResourceAmount = 0;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("ResourceType", self.ResourceType);
        visit("ResourceAmount", self.ResourceAmount);
    }
};

struct ResourceRestorableProfile : ResourceProfile {
    float TimeLeft = 0.0f;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        ResourceProfile::VisitFields(self, visit);
        visit("TimeLeft", self.TimeLeft);
    }
};

struct ResourcesProfile : IProfile {
    nlohmann::ordered_map<Models::ResourceType, UniversalProfileContainer> ResourceProfilesByType;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("ResourceProfilesByType", self.ResourceProfilesByType);
    }
};

struct LevelsSystemProfile : IProfile {
    std::int32_t Level = 1;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("Level", self.Level);
    }
};

struct StatProfile {
    Models::StatType StatType = Models::StatType::Attack;
    float StatValue = 0.0f;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StatType", self.StatType);
        visit("StatValue", self.StatValue);
    }
};

struct StatsProfile : IProfile {
    std::vector<StatProfile> StatProfiles;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StatProfiles", self.StatProfiles);
    }
};

struct PurchasingSystemProfile : IProfile {
    template <class Self, class Visitor>
    static void VisitFields(Self&, Visitor&) {}
};

struct UpgradeProfile {
    Models::StatType StatType = Models::StatType::Attack;
    float UpgradeValue = 0.0f;
    std::int32_t LevelValue = 0;
    std::int32_t PriceValue = 0;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StatType", self.StatType);
        visit("UpgradeValue", self.UpgradeValue);
        visit("LevelValue", self.LevelValue);
        visit("PriceValue", self.PriceValue);
    }
};

struct UpgradesProfile : IProfile {
    std::vector<UpgradeProfile> UpgradeProfiles;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("UpgradeProfiles", self.UpgradeProfiles);
    }
};

struct StageProfile {
    std::int32_t WaveIndex = 0;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("WaveIndex", self.WaveIndex);
    }
};

struct StageSystemProfile : IProfile {
    std::int32_t StageIndex = 0;
    std::int32_t DefeatedGuestsCount = 0;
    StageProfile Stage;
    std::int32_t LastBossResult = 0;
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StageIndex", self.StageIndex);
        visit("DefeatedGuestsCount", self.DefeatedGuestsCount);
        visit("StageProfile", self.Stage);
        visit("LastBossResult", self.LastBossResult);
    }
};

constexpr Models::StatType AllStats[] = {Models::StatType::Attack, Models::StatType::Speed,
                                         Models::StatType::CriticalAttackChance, Models::StatType::CriticalAttack,
                                         Models::StatType::Health, Models::StatType::HealthRegen};

// A mid-game player: seven resources (two restorable), six stats and upgrade tracks.
class ResourcesManager : public ProfileManager<ResourcesProfile> {
public:
    ResourcesManager() : ProfileManager("Resources") {}

protected:
    std::shared_ptr<ResourcesProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<ResourcesProfile>();
        const Models::ResourceType standard[] = {Models::ResourceType::Soft, Models::ResourceType::Hard,
                                                 Models::ResourceType::Experience,
                                                 Models::ResourceType::AwakeningToken,
                                                 Models::ResourceType::EnhancementToken};
        for (const auto type : standard) {
            auto record = std::make_shared<ResourceProfile>();
            record->ResourceType = type;
            record->ResourceAmount = 123456;
            profile->ResourceProfilesByType[type] = UniversalProfileContainer::Create(record);
        }
        for (const auto type : {Models::ResourceType::Key1, Models::ResourceType::Key2}) {
            auto record = std::make_shared<ResourceRestorableProfile>();
            record->ResourceType = type;
            record->ResourceAmount = 3;
            record->TimeLeft = 1234.5f;
            profile->ResourceProfilesByType[type] = UniversalProfileContainer::Create(record);
        }
        return profile;
    }
    void OnProfileSet() override {}
};

class LevelsManager : public ProfileManager<LevelsSystemProfile> {
public:
    LevelsManager() : ProfileManager("Levels") {}

protected:
    std::shared_ptr<LevelsSystemProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<LevelsSystemProfile>();
        profile->Level = 37;
        return profile;
    }
    void OnProfileSet() override {}
};

class StatsManager : public ProfileManager<StatsProfile> {
public:
    StatsManager() : ProfileManager("Stats") {}

protected:
    std::shared_ptr<StatsProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<StatsProfile>();
        for (const auto stat : AllStats) profile->StatProfiles.push_back({stat, 17.25f});
        return profile;
    }
    void OnProfileSet() override {}
};

class PurchaseManager : public ProfileManager<PurchasingSystemProfile> {
public:
    PurchaseManager() : ProfileManager("Purchase") {}

protected:
    std::shared_ptr<PurchasingSystemProfile> CreateDefaultProfile() override {
        return std::make_shared<PurchasingSystemProfile>();
    }
    void OnProfileSet() override {}
};

class UpgradesManager : public ProfileManager<UpgradesProfile> {
public:
    UpgradesManager() : ProfileManager("Upgrades") {}

protected:
    std::shared_ptr<UpgradesProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<UpgradesProfile>();
        for (const auto stat : AllStats) profile->UpgradeProfiles.push_back({stat, 12.5f, 24, 98765});
        return profile;
    }
    void OnProfileSet() override {}
};

class StageManager : public ProfileManager<StageSystemProfile> {
public:
    StageManager() : ProfileManager("Stage") {}

protected:
    std::shared_ptr<StageSystemProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<StageSystemProfile>();
        profile->StageIndex = 14;
        profile->DefeatedGuestsCount = 23;
        profile->Stage.WaveIndex = 2;
        return profile;
    }
    void OnProfileSet() override {}
};

void CreateManagers(ProfileController& controller) {
    controller.CreateProfileManager<ResourcesManager>();
    controller.CreateProfileManager<LevelsManager>();
    controller.CreateProfileManager<StatsManager>();
    controller.CreateProfileManager<PurchaseManager>();
    controller.CreateProfileManager<UpgradesManager>();
    controller.CreateProfileManager<StageManager>();
}

// A scratch data directory holding one saved typical profile, removed at exit.
class BenchData {
public:
    BenchData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bistro-bench-profile-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
        Engine::Platform::SetDataDirectory(_path);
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

BenchData& Data() {
    static BenchData data;
    return data;
}

void BM_SerializeTypicalProfile(benchmark::State& state) {
    Data();
    ProfileController controller;
    controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
    CreateManagers(controller);
    const Velto::Profile::JsonSerializer serializer(controller.JsonSerializerSettings());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = controller.ProfileData()->ToJsonText(serializer);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeTypicalProfile)->Unit(benchmark::kMicrosecond);

// Start-up path: read the main file, parse it, convert and apply all six sections.
void BM_ReadAndApplyTypicalProfile(benchmark::State& state) {
    Data();
    for (auto _ : state) {
        ProfileController controller;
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
        controller.Save();
    }
}
BENCHMARK(BM_SaveTypicalProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
