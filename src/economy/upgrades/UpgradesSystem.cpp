/*
 * Keeps one upgrade track per configured stat and sells its levels. The constructor collects the
 * config records, the profile hooks turn them into tracks, and OnProfileSet builds the index that
 * the lookups use. Upgrade checks the cap and the funds, then hands price and reward to the
 * purchasing system, whose callback moves the track on. The track's value and the stat are stored
 * separately, so both have to receive each step: the track here, the stat through its reward.
 */
#include "economy/upgrades/UpgradesSystem.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "balance/models/upgrades/UpgradeData.h"
#include "core/math/GameMath.h"
#include "core/services/SL.h"
#include "economy/EnumText.h"
#include "economy/purchases/IPurchasingSystem.h"
#include "economy/resources/IResourcesSystem.h"
#include "economy/rewards/StatRewardModel.h"
#include "economy/stats/IStatsSystem.h"
#include "tools/log/Log.h"

namespace Game {

using Models::StatType;
using Models::Upgrades::UpgradeData;
using Velto::Tools::Log::Log;

namespace {

constexpr int NoLevelCap = -1;

}  // namespace

// The services are resolved here, so they must be registered before this object is made. Only
// pointers to the config records are kept, so the records must stay alive while this object uses
// them.
UpgradesSystem::UpgradesSystem()
    : ProfileManager(SectionName),
      _statsSystem(Services::SL::Resolve<IStatsSystem>()),
      _resourcesSystem(Services::SL::Resolve<IResourcesSystem>()),
      _purchasingSystem(Services::SL::Resolve<IPurchasingSystem>()),
      _balanceProvider(Services::SL::Resolve<IBalanceProvider>()) {
    const BalanceModel* balance = _balanceProvider.Model();
    // Without a balance model no records are known: no tracks are created, and saved ones can be
    // read but not upgraded.
    if (balance == nullptr) return;
    for (const UpgradeData* data : balance->UpgradeDatas) {
        const auto it = std::find_if(_upgradeDatas.begin(), _upgradeDatas.end(),
                                     [data](const auto& entry) { return entry.first == data->Type; });
        if (it != _upgradeDatas.end()) {
            it->second = data;
        } else {
            _upgradeDatas.emplace_back(data->Type, data);
        }
    }
}

// Call this only for a track that is about to be stored, because each call adds StartValue to the
// stat again.
Data::UpgradeProfile UpgradesSystem::CreateUpgradeProfile(const UpgradeData& data) {
    // The stat starts out at (or is raised by) the track's start value.
    _statsSystem.AddStatValue(data.Type, data.StartValue);
    return Data::UpgradeProfile{data.Type, data.StartValue, data.StartLevel, data.PriceBase};
}

// Makes a track for every known record, so an OnProfileSet on this profile finds them all and does
// not grant the start values a second time.
std::shared_ptr<Data::UpgradesProfile> UpgradesSystem::CreateDefaultProfile() {
    auto profile = std::make_shared<Data::UpgradesProfile>();
    for (const auto& [type, data] : _upgradeDatas) profile->UpgradeProfiles.push_back(CreateUpgradeProfile(*data));
    return profile;
}

void UpgradesSystem::OnProfileSet() {
    auto& tracks = Profile()->UpgradeProfiles;
    // A profile saved before an upgrade existed gains its track; the others keep their progress.
    for (const auto& [type, data] : _upgradeDatas) {
        const bool hasTrack = std::any_of(tracks.begin(), tracks.end(),
                                          [type = type](const Data::UpgradeProfile& track) { return track.StatType == type; });
        if (!hasTrack) tracks.push_back(CreateUpgradeProfile(*data));
    }
    // Indexed after the additions so that new tracks are included. If two tracks share a stat, the
    // later one is used.
    _trackIndexByType.clear();
    for (std::size_t i = 0; i < tracks.size(); ++i) _trackIndexByType[tracks[i].StatType] = i;
}

const Data::UpgradeProfile* UpgradesSystem::FindTrack(StatType type, bool report) const {
    const auto it = _trackIndexByType.find(type);
    if (it == _trackIndexByType.end() || Profile() == nullptr) {
        if (report) ReportMissingTrack(type);
        return nullptr;
    }
    return &Profile()->UpgradeProfiles[it->second];
}

Data::UpgradeProfile* UpgradesSystem::FindTrack(StatType type, bool report) {
    // as_const selects the const overload, which does the search; without it this method would
    // call itself endlessly. Casting const away is allowed because this overload runs on a
    // non-const object.
    return const_cast<Data::UpgradeProfile*>(std::as_const(*this).FindTrack(type, report));
}

const UpgradeData* UpgradesSystem::FindData(StatType type) const {
    for (const auto& [dataType, data] : _upgradeDatas) {
        if (dataType == type) return data;
    }
    return nullptr;
}

void UpgradesSystem::ReportMissingTrack(StatType type) const {
    Log::Error(this, fmt::format("There is no profile with type {0}", EnumText::Of(type)));
}

void UpgradesSystem::ReportMissingData(StatType type) const {
    Log::Error(this, fmt::format("There is no upgrade data with type {0}", EnumText::Of(type)));
}

bool UpgradesSystem::CanUpgrade(StatType statType) const {
    const Data::UpgradeProfile* track = FindTrack(statType, true);
    if (track == nullptr) return false;
    const UpgradeData* data = FindData(statType);
    if (data == nullptr) {
        ReportMissingData(statType);
        return false;
    }
    // Holding exactly the price is enough: 50 against a price of 50 passes.
    return _resourcesSystem.GetResourceAmount(data->PriceResourceType) >= track->PriceValue;
}

void UpgradesSystem::Upgrade(StatType statType) {
    const Data::UpgradeProfile* track = FindTrack(statType, true);
    if (track == nullptr) return;
    const UpgradeData* data = FindData(statType);
    if (data == nullptr) {
        ReportMissingData(statType);
        return;
    }
    // With a MaxLevel of 5, a track at level 4 can still buy and one at level 5 cannot; NoLevelCap
    // turns the limit off.
    if (data->MaxLevel != NoLevelCap && track->LevelValue >= data->MaxLevel) return;
    if (!CanUpgrade(statType)) return;
    const ResourcePriceModel price(data->PriceResourceType, track->PriceValue);
    const StatRewardModel reward(statType, data->ValueStep);
    // The callback finds the track again by its stat instead of capturing `track`, which points
    // into the profile's vector and would dangle if that list were reallocated.
    _purchasingSystem.Buy(price, reward, [this, statType] { OnUpgradeBought(statType); }, nullptr);
}

// Runs after the price is taken and before the stat receives the step.
void UpgradesSystem::OnUpgradeBought(StatType statType) {
    Data::UpgradeProfile* track = FindTrack(statType, true);
    const UpgradeData* data = FindData(statType);
    if (track == nullptr || data == nullptr) return;
    // The price curve takes the level held before this purchase: going from 3 to 4 passes 3. It
    // starts from PriceBase each time, so the rounding of earlier prices does not add up.
    const int level = track->LevelValue;
    track->UpgradeValue += data->ValueStep;
    track->LevelValue = level + 1;
    track->PriceValue = GameMath::RoundedCurve(static_cast<float>(data->PriceBase), data->PriceFactor,
                                               static_cast<float>(level));
}

float UpgradesSystem::GetUpgradeValue(StatType type) const {
    const Data::UpgradeProfile* track = FindTrack(type, true);
    return track != nullptr ? track->UpgradeValue : 0.0f;
}

float UpgradesSystem::GetNextUpgradeValue(StatType type) const {
    const Data::UpgradeProfile* track = FindTrack(type, true);
    if (track == nullptr) return 0.0f;
    const UpgradeData* data = FindData(type);
    if (data == nullptr) {
        ReportMissingData(type);
        return 0.0f;
    }
    // Uses the same step as OnUpgradeBought. The cap is not checked, so a track at its last level
    // still reports a higher value.
    return track->UpgradeValue + data->ValueStep;
}

std::optional<ResourcePriceModel> UpgradesSystem::GetNextUpgradePriceModel(StatType type) const {
    const Data::UpgradeProfile* track = FindTrack(type, true);
    if (track == nullptr) return std::nullopt;
    const UpgradeData* data = FindData(type);
    if (data == nullptr) {
        ReportMissingData(type);
        return std::nullopt;
    }
    return ResourcePriceModel(data->PriceResourceType, track->PriceValue);
}

const RecordList<Models::Upgrades::UpgradeView>& UpgradesSystem::GetUpgradeViews() const {
    // Static, so the returned reference stays valid when there is no model.
    static const RecordList<Models::Upgrades::UpgradeView> none;
    const BalanceModel* balance = _balanceProvider.Model();
    return balance != nullptr ? balance->UpgradeViews : none;
}

std::vector<StatType> UpgradesSystem::TrackTypes() const {
    std::vector<StatType> types;
    if (Profile() == nullptr) return types;
    for (const Data::UpgradeProfile& track : Profile()->UpgradeProfiles) types.push_back(track.StatType);
    return types;
}

int UpgradesSystem::GetUpgradeLevel(StatType type) const {
    // Reporting is off: a missing track is an ordinary answer here and is not logged.
    const Data::UpgradeProfile* track = FindTrack(type, false);
    return track != nullptr ? track->LevelValue : 0;
}

}  // namespace Game
