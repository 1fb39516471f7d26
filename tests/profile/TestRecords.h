/*
 * Supplies small profile records and the managers that own them, for use by the profile tests. A
 * record describes its fields through a static VisitFields template, which hands a visitor a name
 * and a reference for each field. Self is deduced, so the same listing serves a const record being
 * read and a mutable one being filled. The section records derive from IProfile, while the
 * elements they hold by value do not. The managers inherit CountingManager, which builds the
 * default record and counts the hooks called by its base class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "core/models/ResourceType.h"
#include "core/models/StatType.h"
#include "profile/controller/IProfile.h"
#include "tools/utils/SourceLocation.h"
#include "profile/controller/ProfileManager.h"
#include "profile/universal/UniversalProfileContainer.h"

// Records shaped like the game's six sections, and managers that count their calls.
namespace ProfileTests {

using Velto::Profile::IProfile;
using Velto::Profile::UniversalProfileContainer;

struct ResourceProfile : IProfile {
    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    std::int32_t ResourceAmount = 0;

    // The names and their order shape the stored text: the container round-trip test compares
    // exact JSON with ResourceType before ResourceAmount. Renaming or swapping these visits breaks
    // that comparison.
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
        // This VisitFields hides the inherited static one, so without this call ResourceType and
        // ResourceAmount would be dropped with no compile error. Calling it first puts the base
        // fields ahead of TimeLeft.
        ResourceProfile::VisitFields(self, visit);
        visit("TimeLeft", self.TimeLeft);
    }
};

struct ResourcesProfile : IProfile {
    // The values are containers rather than records, so plain and restorable resources can sit in
    // one map and keep their own class. Iteration follows insertion order, not key order, and
    // lookup is a linear search.
    nlohmann::ordered_map<Models::ResourceType, UniversalProfileContainer> ResourceProfilesByType;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("ResourceProfilesByType", self.ResourceProfilesByType);
    }
};

struct LevelsSystemProfile : IProfile {
    // A new record starts at level 1, while the other integer fields in these records start at 0.
    std::int32_t Level = 1;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("Level", self.Level);
    }
};

// Held by value in a vector of one known type, so it needs neither the IProfile base nor a
// container that names its class.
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

// Has nothing to store, but still defines VisitFields so that generic visitor code can treat it
// like the other records.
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

// The numbers are written out so that reordering the names does not change the value behind each
// result.
enum class StageBossResult : std::int32_t { Victory = 0, OutOfTime = 1, Defeat = 2, Cancel = 3 };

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
    // The type is qualified because the field has the same name. Without the qualifier,
    // StageProfile would mean two different things within this class, which C++ does not allow.
    ProfileTests::StageProfile StageProfile;
    StageBossResult LastBossResult = StageBossResult::Victory;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StageIndex", self.StageIndex);
        visit("DefeatedGuestsCount", self.DefeatedGuestsCount);
        visit("StageProfile", self.StageProfile);
        visit("LastBossResult", self.LastBossResult);
    }
};

// The counters are public for tests to read, while the hooks that raise them stay protected and
// are reached through the base class. The counters start at 0 for each manager object and nothing
// here sets them back, so a test that reuses a manager sees running totals.
template <class TProfile>
class CountingManager : public Velto::Profile::ProfileManager<TProfile> {
public:
    int ProfileSetCount = 0;
    int StartCount = 0;
    int ResetCount = 0;

protected:
    explicit CountingManager(std::string name, Velto::Tools::SourceLocation caller = Velto::Tools::SourceLocation::current())
        : Velto::Profile::ProfileManager<TProfile>(std::move(name), caller) {}

    // The record gets its values from the member initialisers, for example Level 1 or an empty
    // StatProfiles. A manager that needs a filled default overrides this, as ResourcesManager
    // does.
    std::shared_ptr<TProfile> CreateDefaultProfile() override { return std::make_shared<TProfile>(); }
    void OnProfileSet() override { ++ProfileSetCount; }
    void OnStart() override { ++StartCount; }
    void OnReset() override { ++ResetCount; }
};

class ResourcesManager : public CountingManager<ResourcesProfile> {
public:
    ResourcesManager() : CountingManager("Resources") {}

protected:
    // Starts with one plain and one restorable resource, so the default already holds two
    // different classes behind the same container type. Soft keeps an amount of 0, while Key1 gets
    // 5 and a TimeLeft of 60.
    std::shared_ptr<ResourcesProfile> CreateDefaultProfile() override {
        auto profile = std::make_shared<ResourcesProfile>();
        auto soft = std::make_shared<ResourceProfile>();
        soft->ResourceType = Models::ResourceType::Soft;
        auto key = std::make_shared<ResourceRestorableProfile>();
        key->ResourceType = Models::ResourceType::Key1;
        key->ResourceAmount = 5;
        key->TimeLeft = 60.0f;
        // The map key and the ResourceType inside the record are set separately and nothing ties
        // them together, so change both at once. Soft is inserted before Key1 and therefore comes
        // first when the map is iterated.
        profile->ResourceProfilesByType[Models::ResourceType::Soft] = UniversalProfileContainer::Create(soft);
        profile->ResourceProfilesByType[Models::ResourceType::Key1] = UniversalProfileContainer::Create(key);
        return profile;
    }
};

class LevelsManager : public CountingManager<LevelsSystemProfile> {
public:
    LevelsManager() : CountingManager("Levels") {}
};

class StatsManager : public CountingManager<StatsProfile> {
public:
    StatsManager() : CountingManager("Stats") {}
};

class PurchaseManager : public CountingManager<PurchasingSystemProfile> {
public:
    PurchaseManager() : CountingManager("Purchase") {}
};

class UpgradesManager : public CountingManager<UpgradesProfile> {
public:
    UpgradesManager() : CountingManager("Upgrades") {}
};

class StageManager : public CountingManager<StageSystemProfile> {
public:
    StageManager() : CountingManager("Stage") {}
};

}  // namespace ProfileTests
