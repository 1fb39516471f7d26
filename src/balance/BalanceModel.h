#pragma once

#include <map>
#include <vector>

#include "balance/ConfigRegistry.h"
#include "core/models/BossType.h"
#include "core/models/DishType.h"
#include "core/models/GuestType.h"

namespace Game {

// What systems read of the balance: the registry's records and lists (shared,
// not copied), a map from each kind to its view, and the chef-health steps
// sorted by Value. Built once, never changed.
class BalanceModel {
public:
    // Throws when two views share a kind.
    BalanceModel();

    // The step with the smallest Value not below the health fraction; the
    // first in config order among equal Values; null above every step.
    const Models::Chef::ChefHealthStepsView* GetChefHealthStepView(float value) const;

    const Models::GameConfig* GameConfig;
    const Models::Stage::StageBossConfig* StageBossConfig;
    const Models::Stage::StageGuestConfig* StageGuestConfig;
    const RecordList<Models::Dish::DishData>& DishList;
    const RecordList<Models::Stage::StageData>& StageList;
    const RecordList<Models::Stage::GuestData>& StageGuestList;
    const RecordList<Models::Stage::BossData>& StageBossList;
    const RecordList<Models::Chef::ChefHealthStepsView> ChefHealthStepsViews;
    const RecordList<Models::Levels::LevelMilestone>& LevelMilestones;
    const RecordList<Models::Levels::LevelData>& LevelDatas;
    const RecordList<Models::Resources::ResourceData>& ResourceDatas;
    const RecordList<Models::Resources::ResourceView>& ResourceViews;
    const RecordList<Models::Upgrades::UpgradeData>& UpgradeDatas;
    const RecordList<Models::Upgrades::UpgradeView>& UpgradeViews;
    const std::map<Models::DishType, const Models::Dish::DishView*> DishViewMap;
    const std::map<Models::BossType, const Models::Stage::BossView*> StageBossViewMap;
    const std::map<Models::GuestType, const Models::Stage::GuestView*> StageGuestViewMap;
};

}  // namespace Game
