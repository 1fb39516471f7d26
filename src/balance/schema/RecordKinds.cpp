/*
 * Defines how each kind of balance record is read from JSON, and the table that links a document
 * name to that reader. Each type has a ReadFields overload that names its keys; the Read template
 * creates the record, calls the overload and then has leftover keys reported; Kind wraps this into
 * a table entry. ConfigParser finds an entry through FindRecordKind and calls its Read pointer. A
 * new kind therefore needs both a ReadFields overload and a line in AllRecordKinds.
 */
#include <algorithm>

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
#include "balance/schema/RecordKind.h"
#include "balance/schema/RecordReader.h"

namespace Game {
namespace {

using namespace Models;

// The JSON keys of every record kind.
void ReadFields(RecordReader& r, FormulaConst& x) { r.Float("value", x.Value); }
void ReadFields(RecordReader& r, FormulaLine& x) {
    r.Float("k", x.K);
    r.Float("b", x.B);
}
void ReadFields(RecordReader& r, FormulaPower& x) {
    r.Float("base", x.Base);
    r.Float("factor", x.Factor);
}
// Shared by the two resource models below. It has its own name because it reads only the common
// part; each model's ReadFields calls it, so a key added here applies to both.
void ReadResourceModel(RecordReader& r, ResourceModelBase& x) {
    r.Int("startValue", x.StartValue);
    r.Enum("type", x.Type);
}
void ReadFields(RecordReader& r, ResourceModelStandard& x) { ReadResourceModel(r, x); }
void ReadFields(RecordReader& r, ResourceModelRestorable& x) {
    ReadResourceModel(r, x);
    r.Int("restoreValue", x.RestoreValue);
    r.Int("restoreTime", x.RestoreTime);
}
void ReadFields(RecordReader& r, PriceResource& x) {
    r.Enum("resourceType", x.ResourceType);
    r.Int("resourceAmount", x.ResourceAmount);
}
void ReadFields(RecordReader& r, RewardResource& x) {
    r.Enum("resourceType", x.ResourceType);
    r.Int("resourceAmount", x.ResourceAmount);
}
void ReadFields(RecordReader& r, Stage::GuestSpawnChance& x) {
    // Reference takes the type the target must have. The target may not be loaded yet, so the
    // match is checked later, in CheckReferences.
    r.Reference<Stage::GuestData>("configIdGuest", x.ConfigIdGuest);
    r.Int("weight", x.Weight);
}
void ReadFields(RecordReader& r, StageLevel& x) {
    r.Enum("type", x.Type);
    r.Int("level", x.Level);
    r.Int("number", x.Number);
}
void ReadFields(RecordReader& r, GameConfig& x) {
    r.Int("maxDishesPerBossTable", x.MaxDishesPerBossTable);
    r.Int("maxDishesPerTable", x.MaxDishesPerTable);
}
void ReadFields(RecordReader& r, RangeInt& x) {
    r.Int("fromIncluded", x.FromIncluded);
    r.Int("toIncluded", x.ToIncluded);
}
void ReadFields(RecordReader& r, StageBoss& x) { r.Reference<Stage::BossData>("configIdBoss", x.ConfigIdBoss); }
void ReadFields(RecordReader& r, RangeStageLevel& x) {
    r.Reference<StageLevel>("configIdToIncluded", x.ConfigIdToIncluded);
    r.Reference<StageLevel>("configIdFromIncluded", x.ConfigIdFromIncluded);
}
void ReadFields(RecordReader& r, GuestDiscontent& x) {
    // FormulaBase has no entry in the kind table, so these name a family of formula records, not
    // one document. The same goes for the two references below.
    r.Reference<FormulaBase>("configIdNextDelay", x.ConfigIdNextDelay);
    r.Reference<FormulaBase>("configIdFirstDelay", x.ConfigIdFirstDelay);
    r.Reference<FormulaBase>("configIdChefHealthDamage", x.ConfigIdChefHealthDamage);
}
void ReadFields(RecordReader& r, Stage::BossView& x) {
    r.String("assetId", x.AssetId);
    r.Enum("bossType", x.BossType);
}
void ReadFields(RecordReader& r, Stage::BossData& x) {
    // Bosses and their views are joined by this value, not by id: BalanceRequirements looks for a
    // BossView with the same bossType.
    r.Enum("bossType", x.BossType);
    r.String("name", x.Name);
}
void ReadFields(RecordReader& r, Stage::StageData& x) {
    // The same key means different things at two levels: here it names a StageBoss, while in a
    // StageBoss record it names the BossData.
    r.Reference<StageBoss>("configIdBoss", x.ConfigIdBoss);
    r.Reference<StageLevel>("configIdStageLevel", x.ConfigIdStageLevel);
    r.ReferenceList<Stage::GuestSpawnChance>("configIdGuestsSpawnChances", x.ConfigIdGuestsSpawnChances);
    // BalanceRequirements sets the lower limits for the next three: 0 for waves, 1 for foes per
    // wave and 0 for the delay.
    r.Int("wavesAmount", x.WavesAmount);
    r.Int("foesPerWaveAmount", x.FoesPerWaveAmount);
    r.Float("spawnDelay", x.SpawnDelay);
}
void ReadFields(RecordReader& r, Stage::GuestData& x) {
    r.Float("movingSpeed", x.MovingSpeed);
    r.Float("eatingSpeed", x.EatingSpeed);
    r.String("name", x.Name);
    r.Enum("guestType", x.GuestType);
    r.Int("maxCalories", x.MaxCalories);
}
void ReadFields(RecordReader& r, Stage::GuestView& x) {
    r.String("assetId", x.AssetId);
    r.Enum("guestType", x.GuestType);
}
// Registered as single-instance, as is StageBossConfig, so its document must hold exactly one
// record.
void ReadFields(RecordReader& r, Stage::StageGuestConfig& x) {
    r.Reference<GuestDiscontent>("configIdWaitingSeatDiscontent", x.ConfigIdWaitingSeatDiscontent);
    r.Reference<GuestDiscontent>("configIdWaitingDishDiscontent", x.ConfigIdWaitingDishDiscontent);
    r.Float("rewardSoftFactor", x.RewardSoftFactor);
    r.Int("rewardSoftBase", x.RewardSoftBase);
    r.Float("rewardXpFactor", x.RewardXpFactor);
    r.Int("rewardXpBase", x.RewardXpBase);
    r.Float("eatingCooldown", x.EatingCooldown);
    r.Float("healthFactor", x.HealthFactor);
    r.Int("healthDefault", x.HealthDefault);
}
void ReadFields(RecordReader& r, Stage::StageBossConfig& x) {
    // The boss config has a discontent reference only for waiting for a dish, where the guest
    // config also has one for waiting for a seat.
    r.Reference<GuestDiscontent>("configIdWaitingDishDiscontent", x.ConfigIdWaitingDishDiscontent);
    r.Float("healthFactor", x.HealthFactor);
    r.Int("healthDefault", x.HealthDefault);
    r.Float("rewardSoftFactor", x.RewardSoftFactor);
    r.Int("rewardSoftBase", x.RewardSoftBase);
    r.Float("timeToEat", x.TimeToEat);
    r.Float("eatingCooldown", x.EatingCooldown);
}
void ReadFields(RecordReader& r, Upgrades::UpgradeView& x) {
    // This key has one "d", while ResourceView uses "iconAddress". The JSON must match each
    // spelling, so changing one here means changing the documents too.
    r.String("iconAdress", x.IconAdress);
    r.Enum("type", x.Type);
    r.Text("nameLoc", x.NameLoc);
}
void ReadFields(RecordReader& r, Upgrades::UpgradeData& x) {
    r.Enum("priceResourceType", x.PriceResourceType);
    r.Float("startValue", x.StartValue);
    r.Int("startLevel", x.StartLevel);
    // CheckHealthStep treats a negative value as no cap, and for Health it also limits how far a
    // negative valueStep may go.
    r.Int("maxLevel", x.MaxLevel);
    r.Float("priceFactor", x.PriceFactor);
    r.Enum("type", x.Type);
    r.Int("priceBase", x.PriceBase);
    r.Float("valueStep", x.ValueStep);
}
void ReadFields(RecordReader& r, Levels::LevelMilestone& x) {
    // Typed on RewardBase, which is not a kind in the table, so the list isn't tied to one
    // document.
    r.ReferenceList<RewardBase>("configIdRewards", x.ConfigIdRewards);
    // At least one milestone needs a value of 1 or less, or BalanceRequirements reports level 1 as
    // uncovered.
    r.Int("levelValue", x.LevelValue);
    r.Float("x", x.X);
    r.Float("y", x.Y);
}
// Reads no keys, but the overload has to exist because Read<T> calls ReadFields for each
// registered type.
void ReadFields(RecordReader&, Levels::LevelData&) {}
void ReadFields(RecordReader& r, Dish::DishData& x) {
    // The kitchen cooks the first dish in the list, so the order of records in the document
    // decides which dishType needs a view.
    r.Enum("dishType", x.DishType);
    r.Enum("rarity", x.Rarity);
    r.String("name", x.Name);
}
void ReadFields(RecordReader& r, Dish::DishView& x) {
    r.String("assetId", x.AssetId);
    r.Enum("dishType", x.DishType);
}
void ReadFields(RecordReader& r, Resources::ResourceData& x) {
    // Accepts either resource model here; BalanceRequirements later insists on the restorable one
    // for Key1 and Key2.
    r.Reference<ResourceModelBase>("configIdResourceModel", x.ConfigIdResourceModel);
}
void ReadFields(RecordReader& r, Resources::ResourceView& x) {
    r.String("iconAddress", x.IconAddress);
    r.Enum("type", x.Type);
    r.Text("nameLoc", x.NameLoc);
}
void ReadFields(RecordReader& r, Chef::ChefHealthStepsView& x) {
    r.Color("barColor", x.barColor);
    r.Color("shadowColor", x.shadowColor);
    r.String("smileSpriteAssetId", x.SmileSpriteAssetId);
    // Some step must have 1 or more here to cover full health; steps that end at 0.9 would be
    // reported.
    r.Float("value", x.Value);
}

// The static type of the new record picks the ReadFields overload. Unknown keys are reported last,
// once all the keys of the kind have been asked for. The record leaves here without its ConfigId,
// which ParseRecord fills in.
template <class T>
std::unique_ptr<ConfigRecord> Read(RecordReader& reader) {
    auto record = std::make_unique<T>();
    ReadFields(reader, *record);
    reader.ReportUnknownKeys(T::KindName);
    return record;
}

// The type's KindName becomes the entry's name, and so also the file name without ".json" and the
// key for List<T>. The entry stores it as a string_view, so the text must live as long as the
// program.
template <class T>
RecordKind Kind(bool singleInstance = false) {
    return RecordKind{T::KindName, singleInstance, &Read<T>};
}

}  // namespace

const std::vector<RecordKind>& AllRecordKinds() {
    // Built once on first use and never changed, so pointers to its entries stay valid. Passing
    // true marks a kind whose document must exist and hold exactly one record.
    static const std::vector<RecordKind> kinds{
        Kind<FormulaConst>(),
        Kind<ResourceModelRestorable>(),
        Kind<PriceResource>(),
        Kind<Stage::GuestSpawnChance>(),
        Kind<FormulaLine>(),
        Kind<RewardResource>(),
        Kind<FormulaPower>(),
        Kind<ResourceModelStandard>(),
        Kind<StageLevel>(),
        Kind<GameConfig>(true),
        Kind<RangeInt>(),
        Kind<StageBoss>(),
        Kind<RangeStageLevel>(),
        Kind<GuestDiscontent>(),
        Kind<Stage::BossView>(),
        Kind<Stage::BossData>(),
        Kind<Stage::StageData>(),
        Kind<Stage::GuestData>(),
        Kind<Stage::GuestView>(),
        Kind<Stage::StageGuestConfig>(true),
        Kind<Stage::StageBossConfig>(true),
        Kind<Upgrades::UpgradeView>(),
        Kind<Upgrades::UpgradeData>(),
        Kind<Levels::LevelMilestone>(),
        Kind<Levels::LevelData>(),
        Kind<Dish::DishData>(),
        Kind<Dish::DishView>(),
        Kind<Resources::ResourceData>(),
        Kind<Resources::ResourceView>(),
        Kind<Chef::ChefHealthStepsView>(),
    };
    return kinds;
}

// Compares names exactly, including case, and returns null when none matches; ReadDirectory uses
// that to reject unknown files. A linear scan is enough for a table this short.
const RecordKind* FindRecordKind(std::string_view name) {
    const auto& kinds = AllRecordKinds();
    const auto it = std::find_if(kinds.begin(), kinds.end(), [name](const RecordKind& k) { return k.Name == name; });
    return it == kinds.end() ? nullptr : &*it;
}

}  // namespace Game
