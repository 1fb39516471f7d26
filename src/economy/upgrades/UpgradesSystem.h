#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "balance/IBalanceProvider.h"
#include "economy/upgrades/IUpgradesSystem.h"
#include "economy/upgrades/UpgradesProfile.h"
#include "profile/controller/ProfileManager.h"

namespace Game {

class IStatsSystem;
class IResourcesSystem;
class IPurchasingSystem;

// Runs the upgrade tracks made from the config's UpgradeData and keeps them
// in the section "Upgrades". Tracks only move forward.
class UpgradesSystem final : public IUpgradesSystem, public Velto::Profile::ProfileManager<Data::UpgradesProfile> {
public:
    static constexpr const char* SectionName = "Upgrades";

    UpgradesSystem();

    void Upgrade(Models::StatType statType) override;
    float GetUpgradeValue(Models::StatType type) const override;
    float GetNextUpgradeValue(Models::StatType type) const override;
    std::optional<ResourcePriceModel> GetNextUpgradePriceModel(Models::StatType type) const override;
    const RecordList<Models::Upgrades::UpgradeView>& GetUpgradeViews() const override;
    bool CanUpgrade(Models::StatType statType) const override;

    // The stats that have a track, in the order of the tracks.
    std::vector<Models::StatType> TrackTypes() const;
    // The track's level; 0 without a track.
    int GetUpgradeLevel(Models::StatType type) const;

protected:
    std::shared_ptr<Data::UpgradesProfile> CreateDefaultProfile() override;
    void OnProfileSet() override;

private:
    Data::UpgradeProfile CreateUpgradeProfile(const Models::Upgrades::UpgradeData& data);
    // Null without a track, with the miss logged when `report` is set.
    const Data::UpgradeProfile* FindTrack(Models::StatType type, bool report) const;
    Data::UpgradeProfile* FindTrack(Models::StatType type, bool report);
    const Models::Upgrades::UpgradeData* FindData(Models::StatType type) const;
    void OnUpgradeBought(Models::StatType statType);
    void ReportMissingTrack(Models::StatType type) const;
    void ReportMissingData(Models::StatType type) const;

    IStatsSystem& _statsSystem;
    IResourcesSystem& _resourcesSystem;
    IPurchasingSystem& _purchasingSystem;
    IBalanceProvider& _balanceProvider;
    // In config order; a later record of a stat replaces the earlier one in its place.
    std::vector<std::pair<Models::StatType, const Models::Upgrades::UpgradeData*>> _upgradeDatas;
    std::map<Models::StatType, std::size_t> _trackIndexByType;
};

}  // namespace Game
