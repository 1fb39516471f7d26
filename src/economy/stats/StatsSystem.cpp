/*
 * Reads and changes one float per stat in the profile's list, reached through a map from stat to
 * list index. OnProfileSet has to rebuild that map whenever the profile is replaced, since the
 * other methods rely on its indices. Adding to or reading a stat creates a missing entry, while
 * subtracting from one only logs an error.
 */
#include "economy/stats/StatsSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/EnumText.h"
#include "tools/log/Log.h"

namespace Game {

using Models::StatType;
using Velto::Tools::Log::Log;

StatsSystem::StatsSystem() : ProfileManager(SectionName) {}

std::shared_ptr<Data::StatsProfile> StatsSystem::CreateDefaultProfile() { return std::make_shared<Data::StatsProfile>(); }

void StatsSystem::OnProfileSet() {
    _statIndexByType.clear();
    const auto& stats = Profile()->StatProfiles;
    for (std::size_t i = 0; i < stats.size(); ++i) _statIndexByType[stats[i].StatType] = i;
}

// The pointer leads into the profile's vector, so it must not be kept across a Create, which may
// move the entries.
Data::StatProfile* StatsSystem::Find(StatType type) {
    const auto it = _statIndexByType.find(type);
    return it != _statIndexByType.end() ? &Profile()->StatProfiles[it->second] : nullptr;
}

Data::StatProfile& StatsSystem::Create(StatType type, float value) {
    auto& stats = Profile()->StatProfiles;
    stats.push_back(Data::StatProfile{type, value});
    // Taken after the push, so the first entry gets index 1 - 1 = 0.
    _statIndexByType[type] = stats.size() - 1;
    return stats.back();
}

void StatsSystem::AddStatValue(StatType type, float value) {
    if (Data::StatProfile* stat = Find(type)) {
        stat->StatValue += value;
    } else {
        Create(type, value);
    }
}

void StatsSystem::SubtractStatValue(StatType type, float value) {
    Data::StatProfile* stat = Find(type);
    if (stat == nullptr) {
        Log::Error(this, fmt::format("There is no profile with type {0}", EnumText::Of(type)));
        return;
    }
    // Subtracting 5 from 3 stores 0, not -2.
    stat->StatValue = std::max(stat->StatValue - value, 0.0f);
}

float StatsSystem::GetStatValue(StatType type) {
    if (const Data::StatProfile* stat = Find(type)) return stat->StatValue;
    return Create(type, 0.0f).StatValue;
}

std::vector<std::pair<StatType, float>> StatsSystem::StatValues() const {
    std::vector<std::pair<StatType, float>> values;
    if (Profile() == nullptr) return values;
    for (const auto& [type, index] : _statIndexByType) values.emplace_back(type, Profile()->StatProfiles[index].StatValue);
    return values;
}

}  // namespace Game
