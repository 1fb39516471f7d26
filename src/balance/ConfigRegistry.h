#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "balance/models/ConfigRecord.h"

namespace Models {
class GameConfig;
namespace Stage {
class BossView;
class BossData;
class StageData;
class GuestData;
class GuestView;
class StageGuestConfig;
class StageBossConfig;
}  // namespace Stage
namespace Upgrades {
class UpgradeView;
class UpgradeData;
}  // namespace Upgrades
namespace Levels {
class LevelMilestone;
class LevelData;
}  // namespace Levels
namespace Dish {
class DishData;
class DishView;
}  // namespace Dish
namespace Resources {
class ResourceData;
class ResourceView;
}  // namespace Resources
namespace Chef {
class ChefHealthStepsView;
}  // namespace Chef
}  // namespace Models

namespace Game {

template <class T>
using RecordList = std::vector<const T*>;

// Process-wide registry of the parsed config records, filled once when the
// config client has its data. Lists keep the order of the config data; every
// record of every kind is reachable by its ConfigId.
class ConfigRegistry {
public:
    // Subscribes PrepareModelsAndData to the client's prepare notification
    // (added to any subscription already present).
    static void Init();
    static void PrepareModelsAndData();
    static void PrepareGeneratedData();

    // The record of kind T with that id; null (and an error logged) when the
    // id is unknown or names a record of another kind.
    template <class T>
    static const T* GetModelByConfigId(const std::string& id) {
        const Models::ConfigRecord* record = Find(id);
        if (record == nullptr) {
            ReportMissing(id, T::KindName);
            return nullptr;
        }
        const T* typed = dynamic_cast<const T*>(record);
        if (typed == nullptr) {
            ReportWrongKind(id, typeid(*record), T::KindName);
        }
        return typed;
    }

    // Makes every record of kind T reachable by its ConfigId.
    template <class T>
    static void ParseDictionary() {
        ParseDictionary(T::KindName);
    }

    static const Models::GameConfig* GameConfig() { return _gameConfig; }

    struct Stage {
        static const RecordList<Models::Stage::BossView>& BossViews() { return _bossViews; }
        static const RecordList<Models::Stage::BossData>& BossData() { return _bossData; }
        static const RecordList<Models::Stage::StageData>& StageData() { return _stageData; }
        static const RecordList<Models::Stage::GuestData>& GuestData() { return _guestData; }
        static const RecordList<Models::Stage::GuestView>& GuestViews() { return _guestViews; }
        static const Models::Stage::StageGuestConfig* StageGuestConfig() { return _stageGuestConfig; }
        static const Models::Stage::StageBossConfig* StageBossConfig() { return _stageBossConfig; }
    };
    struct Upgrades {
        static const RecordList<Models::Upgrades::UpgradeView>& UpgradeViews() { return _upgradeViews; }
        static const RecordList<Models::Upgrades::UpgradeData>& UpgradeData() { return _upgradeData; }
    };
    struct Levels {
        static const RecordList<Models::Levels::LevelMilestone>& LevelMilestones() { return _levelMilestones; }
        static const RecordList<Models::Levels::LevelData>& LevelData() { return _levelData; }
    };
    struct Dish {
        static const RecordList<Models::Dish::DishData>& DishData() { return _dishData; }
        static const RecordList<Models::Dish::DishView>& DishViews() { return _dishViews; }
    };
    struct Resources {
        static const RecordList<Models::Resources::ResourceData>& ResourceData() { return _resourceData; }
        static const RecordList<Models::Resources::ResourceView>& ResourceViews() { return _resourceViews; }
    };
    struct Chef {
        static const RecordList<Models::Chef::ChefHealthStepsView>& ChefHealthStepsViews() { return _chefHealthStepsViews; }
    };

    // Empties the registry (tests; the game fills it once per run).
    static void ResetForTests();

private:
    static const Models::ConfigRecord* Find(const std::string& id);
    static void ParseDictionary(std::string_view kindName);
    static void ReportMissing(const std::string& id, std::string_view expectedKind);
    static void ReportWrongKind(const std::string& id, const std::type_info& actual, std::string_view expectedKind);

    template <class T>
    static void ReadList(RecordList<T>& list);
    template <class T>
    static const T* ReadSingle();

    static inline std::unordered_map<std::string, const Models::ConfigRecord*> _recordsById;
    static inline const Models::GameConfig* _gameConfig = nullptr;
    static inline RecordList<Models::Stage::BossView> _bossViews;
    static inline RecordList<Models::Stage::BossData> _bossData;
    static inline RecordList<Models::Stage::StageData> _stageData;
    static inline RecordList<Models::Stage::GuestData> _guestData;
    static inline RecordList<Models::Stage::GuestView> _guestViews;
    static inline const Models::Stage::StageGuestConfig* _stageGuestConfig = nullptr;
    static inline const Models::Stage::StageBossConfig* _stageBossConfig = nullptr;
    static inline RecordList<Models::Upgrades::UpgradeView> _upgradeViews;
    static inline RecordList<Models::Upgrades::UpgradeData> _upgradeData;
    static inline RecordList<Models::Levels::LevelMilestone> _levelMilestones;
    static inline RecordList<Models::Levels::LevelData> _levelData;
    static inline RecordList<Models::Dish::DishData> _dishData;
    static inline RecordList<Models::Dish::DishView> _dishViews;
    static inline RecordList<Models::Resources::ResourceData> _resourceData;
    static inline RecordList<Models::Resources::ResourceView> _resourceViews;
    static inline RecordList<Models::Chef::ChefHealthStepsView> _chefHealthStepsViews;
};

}  // namespace Game
