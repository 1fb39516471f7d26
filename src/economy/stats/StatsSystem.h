#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "economy/stats/IStatsSystem.h"
#include "economy/stats/StatsProfile.h"
#include "profile/controller/ProfileManager.h"

namespace Game {

// Keeps one value per stat in the section "Stats".
class StatsSystem final : public IStatsSystem, public Velto::Profile::ProfileManager<Data::StatsProfile> {
public:
    static constexpr const char* SectionName = "Stats";

    StatsSystem();

    void AddStatValue(Models::StatType type, float value) override;
    void SubtractStatValue(Models::StatType type, float value) override;
    float GetStatValue(Models::StatType type) override;

    // Every stat that has an entry, with its value, without creating any.
    std::vector<std::pair<Models::StatType, float>> StatValues() const;

protected:
    std::shared_ptr<Data::StatsProfile> CreateDefaultProfile() override;
    void OnProfileSet() override;

private:
    Data::StatProfile* Find(Models::StatType type);
    Data::StatProfile& Create(Models::StatType type, float value);

    // Index of each stat's entry in the profile's list (a later entry of the
    // same stat wins).
    std::map<Models::StatType, std::size_t> _statIndexByType;
};

}  // namespace Game
