/*
 * Runs a fixed series of checks over a parsed balance data set and adds a line to the caller's
 * problem list for each gap it finds. Check builds a short-lived Checker whose methods share only
 * the read-only data set and that list, so they don't depend on each other's order and one finding
 * doesn't stop the next check. Missing reports an absent record against the path of its document,
 * while AtRecord reports a bad value against the record and key that hold it. The data set has to
 * be filled before Check runs, and broken boss references are passed over here because
 * ConfigParser has already reported them.
 */
#include "balance/schema/BalanceRequirements.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "balance/models/ResourceModelRestorable.h"
#include "balance/models/StageBoss.h"
#include "balance/models/chef/ChefHealthStepsView.h"
#include "balance/models/dish/DishData.h"
#include "balance/models/dish/DishView.h"
#include "balance/models/levels/LevelMilestone.h"
#include "balance/models/resources/ResourceData.h"
#include "balance/models/stage/BossData.h"
#include "balance/models/stage/BossView.h"
#include "balance/models/stage/GuestView.h"
#include "balance/models/stage/StageData.h"
#include "balance/models/upgrades/UpgradeData.h"

namespace Game {
namespace {

using namespace Models;

// Holds references to the data set and the problem list, so both must outlive it; Check keeps it
// on the stack for that reason.
class Checker {
public:
    Checker(const ConfigDataSet& data, std::vector<std::string>& problems) : _data(data), _problems(problems) {}

    void CheckStages() {
        const auto stages = _data.List<Stage::StageData>();
        if (stages.empty()) {
            Missing<Stage::StageData>("no stage, expected at least one StageData record");
        }
        for (const Stage::StageData* stage : stages) {
            // Each value is tested on its own, so one stage can give several lines. Zero waves and
            // a zero delay pass, but zero foes per wave doesn't.
            if (stage->FoesPerWaveAmount < 1) {
                AtRecord(*stage, "foesPerWaveAmount", fmt::format("expected at least 1, found {0}", stage->FoesPerWaveAmount));
            }
            if (stage->WavesAmount < 0) {
                AtRecord(*stage, "wavesAmount", fmt::format("expected 0 or more, found {0}", stage->WavesAmount));
            }
            if (stage->SpawnDelay < 0.0f) {
                AtRecord(*stage, "spawnDelay", fmt::format("expected 0 or more, found {0}", stage->SpawnDelay));
            }
            BossViewOf(*stage);
        }
    }

    void CheckDishes() {
        const auto dishes = _data.List<Dish::DishData>();
        // With no dish there is no first dish to take a type from, so the method has to leave
        // before front() is called on an empty list.
        if (dishes.empty()) {
            Missing<Dish::DishData>("no dish, expected at least one DishData record (the kitchen cooks the first)");
            return;
        }
        const DishType type = dishes.front()->DishType;
        const auto views = _data.List<Dish::DishView>();
        // none_of is true for an empty list too, so having no DishView at all gives the same
        // report as having none of the right type.
        if (std::none_of(views.begin(), views.end(), [type](const Dish::DishView* v) { return v->DishType == type; })) {
            Missing<Dish::DishView>(fmt::format("no DishView for DishType {0}, the kind the kitchen cooks", ToString(type)));
        }
    }

    void CheckGuests() {
        // Every guest is of the first guest kind.
        const auto views = _data.List<Stage::GuestView>();
        if (std::none_of(views.begin(), views.end(),
                         [](const Stage::GuestView* v) { return v->GuestType == GuestType::StudenBoy; })) {
            Missing<Stage::GuestView>("no GuestView for GuestType StudenBoy, the kind of every guest");
        }
    }

    void CheckLevels() {
        const auto milestones = _data.List<Levels::LevelMilestone>();
        // The lowest milestone may sit below 1: a levelValue of 0 satisfies this as well as 1
        // does, while a list that starts at 2 is reported.
        if (std::none_of(milestones.begin(), milestones.end(),
                         [](const Levels::LevelMilestone* m) { return m->LevelValue <= 1; })) {
            Missing<Levels::LevelMilestone>("no milestone for level 1, expected a LevelMilestone with levelValue 1 or less");
        }
        for (const Levels::LevelMilestone* milestone : milestones) {
            // Written as a negated comparison so that NaN is reported too; "<= 0" would be false
            // for NaN and let it through.
            if (!(milestone->X > 0.0f)) {
                AtRecord(*milestone, "x", fmt::format("expected a number above 0, found {0}", milestone->X));
            }
        }
    }

    void CheckResources() {
        constexpr ResourceType standard[] = {ResourceType::Soft, ResourceType::Hard, ResourceType::Experience,
                                             ResourceType::AwakeningToken, ResourceType::EnhancementToken};
        // These types need some ResourceData whose model has the type; the kind of model doesn't
        // matter, unlike for the two keys below.
        for (ResourceType type : standard) {
            ResourceModelOf(type, false);
        }
        ResourceModelOf(ResourceType::Key1, true);
        ResourceModelOf(ResourceType::Key2, true);
    }

    void CheckUpgrades() {
        const auto tracks = _data.List<Upgrades::UpgradeData>();
        // Searches from the back, so when several tracks have type Health the last one in the list
        // is the one checked.
        const auto health = std::find_if(tracks.rbegin(), tracks.rend(),
                                         [](const Upgrades::UpgradeData* u) { return u->Type == StatType::Health; });
        if (health == tracks.rend()) {
            Missing<Upgrades::UpgradeData>("no upgrade track for Health, the chef's maximum health");
        } else if (!((*health)->StartValue > 0.0f)) {
            // The step is checked only once the start value is known to be above 0;
            // CheckHealthStep relies on that when it accepts a step of 0 or more.
            AtRecord(**health, "startValue",
                     fmt::format("expected a Health start value above 0, found {0}", (*health)->StartValue));
        } else {
            CheckHealthStep(**health);
        }
    }

    // The chef's health keeps its fraction when the maximum changes, which
    // needs a maximum above 0 at every level the track can reach.
    void CheckHealthStep(const Upgrades::UpgradeData& track) {
        const float step = track.ValueStep;
        // Comes first because the comparisons below can't be trusted with such values: positive
        // infinity would pass as a step of 0 or more.
        if (!std::isfinite(step)) {
            AtRecord(track, "valueStep", fmt::format("expected a finite Health step, found {0}", step));
            return;
        }
        // Starting above 0 and never falling, health can't reach 0, whatever the level cap is.
        if (step >= 0.0f) return;
        // A negative MaxLevel means no cap. Any negative step then brings health to 0 at some
        // level, however high it starts.
        if (track.MaxLevel < 0) {
            AtRecord(track, "valueStep",
                     fmt::format("expected a Health step of 0 or more on a track without a cap, found {0}", step));
            return;
        }
        // Widened to double before subtracting, so extreme level values can't overflow int.
        const double levels = static_cast<double>(track.MaxLevel) - static_cast<double>(track.StartLevel);
        // Health at the last level. Start value 100, step -10 and levels 1 to 11 give 100 + 10 *
        // -10 = 0, which is reported; with a cap of 10 it ends at 10 and passes. A cap below the
        // start level counts as zero steps, leaving the start value.
        const double lowest = static_cast<double>(track.StartValue) + std::max(0.0, levels) * step;
        if (!(lowest > 0.0)) {
            AtRecord(track, "valueStep",
                     fmt::format("expected Health to stay above 0 up to level {0}, it reaches {1}", track.MaxLevel,
                                 lowest));
        }
    }

    void CheckChefSteps() {
        const auto steps = _data.List<Chef::ChefHealthStepsView>();
        if (std::none_of(steps.begin(), steps.end(), [](const Chef::ChefHealthStepsView* s) { return s->Value >= 1.0f; })) {
            Missing<Chef::ChefHealthStepsView>("no step covers full health, expected a ChefHealthStepsView with value 1 or more");
        }
    }

private:
    template <class T>
    void Missing(std::string_view what) {
        _problems.push_back(fmt::format("{0}: {1}", _data.DocumentPath(T::KindName), what));
    }

    void AtRecord(const ConfigRecord& record, std::string_view key, std::string_view what) {
        // The record must have come from this data set through Add with a unique id, since
        // OriginOf returns null for a record it doesn't know and the result is dereferenced
        // directly.
        _problems.push_back(_data.OriginOf(record)->Problem(key, what));
    }

    template <class T>
    const T* Resolve(const std::string& id) const {
        // Gives null both for an unknown id and for a record of another type, so callers need a
        // single null test.
        return dynamic_cast<const T*>(_data.Find(id));
    }

    // Follows two references, stage to StageBoss and StageBoss to BossData, then looks for a view
    // by boss type, not by id. The problem is placed on the stage's configIdBoss key, so two
    // stages that share a boss without a view are both reported.
    void BossViewOf(const Stage::StageData& stage) {
        const auto* boss = Resolve<StageBoss>(stage.ConfigIdBoss);
        const auto* data = boss == nullptr ? nullptr : Resolve<Stage::BossData>(boss->ConfigIdBoss);
        if (data == nullptr) {
            return;  // a broken reference is already reported
        }
        const auto views = _data.List<Stage::BossView>();
        if (std::none_of(views.begin(), views.end(), [data](const Stage::BossView* v) { return v->BossType == data->BossType; })) {
            AtRecord(stage, "configIdBoss",
                     fmt::format("no BossView for BossType {0} in {1}", ToString(data->BossType),
                                 _data.DocumentPath(Stage::BossView::KindName)));
        }
    }

    // Looks through the resources in list order and judges only the first whose model has the
    // wanted type. If that one has to be restorable and isn't, this is reported on the resource
    // and the search still ends there, so the "no ResourceData" line appears only when nothing
    // matched the type.
    void ResourceModelOf(ResourceType type, bool restorable) {
        for (const Resources::ResourceData* resource : _data.List<Resources::ResourceData>()) {
            const auto* model = Resolve<ResourceModelBase>(resource->ConfigIdResourceModel);
            // An unresolved model reference is skipped like a model of another type, so the search
            // goes on to the next resource.
            if (model == nullptr || model->Type != type) {
                continue;
            }
            if (restorable && dynamic_cast<const ResourceModelRestorable*>(model) == nullptr) {
                AtRecord(*resource, "configIdResourceModel",
                         fmt::format("{0} refills over time, expected a ResourceModelRestorable", ToString(type)));
            }
            return;
        }
        Missing<Resources::ResourceData>(fmt::format("no ResourceData with a model of type {0}", ToString(type)));
    }

    const ConfigDataSet& _data;
    std::vector<std::string>& _problems;
};

}  // namespace

void BalanceRequirements::Check(const ConfigDataSet& data, std::vector<std::string>& problems) {
    Checker checker(data, problems);
    checker.CheckStages();
    checker.CheckDishes();
    checker.CheckGuests();
    checker.CheckLevels();
    checker.CheckResources();
    checker.CheckUpgrades();
    checker.CheckChefSteps();
}

}  // namespace Game
