/*
 * Builds the systems' view of the balance from ConfigRegistry, which must be filled first. The
 * constructor copies the single config pointers, sorts its own copy of the chef-health steps and
 * indexes the dish, boss and guest views by kind; those stay as they were at construction. The
 * other lists are references into the registry and follow its later changes.
 */
#include "balance/BalanceModel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/models/chef/ChefHealthStepsView.h"
#include "balance/models/dish/DishView.h"
#include "balance/models/stage/BossView.h"
#include "balance/models/stage/GuestView.h"

namespace Game {
namespace {

template <class View, class Key>
std::map<Key, const View*> MapByKind(const RecordList<View>& views, Key View::*kind) {
    std::map<Key, const View*> map;
    for (const View* view : views) {
        // On a duplicate kind emplace keeps the entry already there, so the iterator still points
        // at the first record and the error can name both ConfigIds.
        const auto [it, added] = map.emplace(view->*kind, view);
        if (!added) {
            throw std::runtime_error(fmt::format("Two {0} records for {1} {2}: \"{3}\" and \"{4}\"", View::KindName,
                                                 EnumTypeName(view->*kind), ToString(view->*kind),
                                                 it->second->ConfigId, view->ConfigId));
        }
    }
    return map;
}

// Sorts a copy, so the registry's list keeps its config order. The sort is stable because
// GetChefHealthStepView takes the first of equal Values.
RecordList<Models::Chef::ChefHealthStepsView> SortedSteps() {
    RecordList<Models::Chef::ChefHealthStepsView> steps = ConfigRegistry::Chef::ChefHealthStepsViews();
    std::stable_sort(steps.begin(), steps.end(), [](const auto* a, const auto* b) { return a->Value < b->Value; });
    return steps;
}

}  // namespace

BalanceModel::BalanceModel()
    : GameConfig(ConfigRegistry::GameConfig()),
      StageBossConfig(ConfigRegistry::Stage::StageBossConfig()),
      StageGuestConfig(ConfigRegistry::Stage::StageGuestConfig()),
      DishList(ConfigRegistry::Dish::DishData()),
      StageList(ConfigRegistry::Stage::StageData()),
      StageGuestList(ConfigRegistry::Stage::GuestData()),
      StageBossList(ConfigRegistry::Stage::BossData()),
      ChefHealthStepsViews(SortedSteps()),
      LevelMilestones(ConfigRegistry::Levels::LevelMilestones()),
      LevelDatas(ConfigRegistry::Levels::LevelData()),
      ResourceDatas(ConfigRegistry::Resources::ResourceData()),
      ResourceViews(ConfigRegistry::Resources::ResourceViews()),
      UpgradeDatas(ConfigRegistry::Upgrades::UpgradeData()),
      UpgradeViews(ConfigRegistry::Upgrades::UpgradeViews()),
      DishViewMap(MapByKind(ConfigRegistry::Dish::DishViews(), &Models::Dish::DishView::DishType)),
      StageBossViewMap(MapByKind(ConfigRegistry::Stage::BossViews(), &Models::Stage::BossView::BossType)),
      StageGuestViewMap(MapByKind(ConfigRegistry::Stage::GuestViews(), &Models::Stage::GuestView::GuestType)) {}

// With steps 0.25, 0.5 and 1.0, a value of 0.3 gives distances of -0.05, 0.2 and 0.7 and picks
// 0.5; 1.2 leaves only negative distances and gives null, as does an empty list.
const Models::Chef::ChefHealthStepsView* BalanceModel::GetChefHealthStepView(float value) const {
    const Models::Chef::ChefHealthStepsView* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto* step : ChefHealthStepsViews) {
        const float distance = step->Value - value;
        // The strict comparison with bestDistance keeps the earlier of two steps at the same
        // distance.
        if (distance >= 0.0f && distance < bestDistance) {
            best = step;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Game
