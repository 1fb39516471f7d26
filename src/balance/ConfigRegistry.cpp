/*
 * Fills the process-wide registry from the config client's data and finds records by id. The
 * notification subscribed to in Init runs PrepareModelsAndData, which readies the data manager and
 * then reads kind after kind: ReadList and ReadSingle store typed results and index them, while
 * ParseDictionary only indexes. Every route feeds _recordsById, which Find searches for
 * GetModelByConfigId. The registry stores plain pointers and deletes no record.
 */
#include "balance/ConfigRegistry.h"

#include <fmt/format.h>

#include "balance/models/FormulaConst.h"
#include "balance/models/FormulaLine.h"
#include "balance/models/FormulaPower.h"
#include "balance/models/GameConfig.h"
#include "balance/models/GuestDiscontent.h"
#include "balance/models/PriceResource.h"
#include "balance/models/RangeInt.h"
#include "balance/models/RangeStageLevel.h"
#include "balance/models/ResourceModelRestorable.h"
#include "balance/models/ResourceModelStandard.h"
#include "balance/models/RewardResource.h"
#include "balance/models/StageBoss.h"
#include "balance/models/StageLevel.h"
#include "balance/models/chef/ChefHealthStepsView.h"
#include "balance/models/dish/DishData.h"
#include "balance/models/dish/DishView.h"
#include "balance/models/levels/LevelData.h"
#include "balance/models/levels/LevelMilestone.h"
#include "balance/models/resources/ResourceData.h"
#include "balance/models/resources/ResourceView.h"
#include "balance/models/stage/BossData.h"
#include "balance/models/stage/BossView.h"
#include "balance/models/stage/GuestData.h"
#include "balance/models/stage/GuestSpawnChance.h"
#include "balance/models/stage/GuestView.h"
#include "balance/models/stage/StageBossConfig.h"
#include "balance/models/stage/StageData.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "balance/models/upgrades/UpgradeData.h"
#include "balance/models/upgrades/UpgradeView.h"
#include "balance/remote/ConfigClient.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"

namespace Game {

using Velto::Tools::Log::Log;

void ConfigRegistry::Init() { ConfigClient::PrepareModelsAndDataRequested().Add(&ConfigRegistry::PrepareModelsAndData); }

// Init comes first because everything PrepareGeneratedData reads comes from the data manager.
void ConfigRegistry::PrepareModelsAndData() {
    ConfigClient::DataManager().Init();
    PrepareGeneratedData();
}

// Kinds passed only to ParseDictionary have no list here and are reached by id alone. Concrete
// kinds are indexed, not bases such as FormulaBase: a lookup by base type finds the concrete
// record and its dynamic_cast accepts it. A new kind must be added here, or its ids are reported
// as missing.
void ConfigRegistry::PrepareGeneratedData() {
    using namespace Models;
    ParseDictionary<FormulaConst>();
    ParseDictionary<ResourceModelRestorable>();
    ParseDictionary<PriceResource>();
    ParseDictionary<Models::Stage::GuestSpawnChance>();
    ParseDictionary<FormulaLine>();
    ParseDictionary<RewardResource>();
    ParseDictionary<FormulaPower>();
    ParseDictionary<ResourceModelStandard>();
    ParseDictionary<StageLevel>();

    _gameConfig = ReadSingle<Models::GameConfig>();

    ParseDictionary<RangeInt>();
    ParseDictionary<StageBoss>();
    ParseDictionary<RangeStageLevel>();
    ParseDictionary<GuestDiscontent>();

    ReadList(_bossViews);
    ReadList(_bossData);
    ReadList(_stageData);
    ReadList(_guestData);
    ReadList(_guestViews);
    _stageGuestConfig = ReadSingle<Models::Stage::StageGuestConfig>();
    _stageBossConfig = ReadSingle<Models::Stage::StageBossConfig>();

    ReadList(_upgradeViews);
    ReadList(_upgradeData);

    ReadList(_levelMilestones);
    ReadList(_levelData);

    ReadList(_dishData);
    ReadList(_dishViews);

    ReadList(_resourceData);
    ReadList(_resourceViews);

    ReadList(_chefHealthStepsViews);
}

// Drops the pointers only. A BalanceModel built earlier sees its referenced lists become empty,
// while its maps, sorted steps and config pointers keep their old contents.
void ConfigRegistry::ResetForTests() {
    _recordsById.clear();
    _gameConfig = nullptr;
    _bossViews.clear();
    _bossData.clear();
    _stageData.clear();
    _guestData.clear();
    _guestViews.clear();
    _stageGuestConfig = nullptr;
    _stageBossConfig = nullptr;
    _upgradeViews.clear();
    _upgradeData.clear();
    _levelMilestones.clear();
    _levelData.clear();
    _dishData.clear();
    _dishViews.clear();
    _resourceData.clear();
    _resourceViews.clear();
    _chefHealthStepsViews.clear();
}

// Returns null for an unknown id without logging; GetModelByConfigId does the reporting.
const Models::ConfigRecord* ConfigRegistry::Find(const std::string& id) {
    const auto it = _recordsById.find(id);
    return it == _recordsById.end() ? nullptr : it->second;
}

// Without a data set the index stays as it is, and later lookups report the ids as missing.
void ConfigRegistry::ParseDictionary(std::string_view kindName) {
    const ConfigDataSet* data = ConfigClient::DataManager().Data();
    if (data == nullptr) {
        return;
    }
    for (const Models::ConfigRecord* record : data->OfKind(kindName)) {
        // Assignment replaces an earlier entry, so reading a kind again leaves one entry per id,
        // and of two records sharing an id the one read later wins.
        _recordsById[record->ConfigId] = record;
    }
}

void ConfigRegistry::ReportMissing(const std::string& id, std::string_view expectedKind) {
    Log::Error<ConfigRegistry>(fmt::format("There is no {0} with configId \"{1}\"", expectedKind, id));
}

// The actual type comes from typeid on the record, so it names the concrete class even when a base
// was asked for.
void ConfigRegistry::ReportWrongKind(const std::string& id, const std::type_info& actual, std::string_view expectedKind) {
    Log::Error<ConfigRegistry>(fmt::format("Config record \"{0}\" is a {1}, not a {2}", id,
                                           Velto::Tools::Log::TypeName::Short(actual), expectedKind));
}

// Assigns the whole list, so preparing the data again replaces the old entries and does not append
// to them.
template <class T>
void ConfigRegistry::ReadList(RecordList<T>& list) {
    list = ConfigClient::DataManager().GetList<T>();
    ParseDictionary<T>();
}

// Indexes the kind as well, so a single config can also be found by its ConfigId.
template <class T>
const T* ConfigRegistry::ReadSingle() {
    ParseDictionary<T>();
    return ConfigClient::DataManager().GetSingle<T>();
}

}  // namespace Game
