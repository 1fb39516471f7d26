/*
 * Gathers the game state that goes into a timeline line. Bind looks up the systems and stores the
 * names of resources and tracks; from then on each part of a line is written only if its system
 * was found. Between lines, two values are accumulated: the soft currency earned, through a change
 * listener, and the chef's lowest health, through Poll. Unbind removes the listener at the end.
 */
#include "app/TimelineSnapshot.h"

#include <algorithm>

#include "app/RunSummary.h"
#include "core/services/SL.h"
#include "economy/EnumText.h"
#include "economy/levels/ILevelSystem.h"
#include "economy/resources/IResourcesSystem.h"
#include "economy/resources/ResourcesSystem.h"
#include "economy/upgrades/IUpgradesSystem.h"
#include "economy/upgrades/UpgradesSystem.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/guests/StageGuestRewardController.h"
#include "gameplay/stage/StageSystem.h"

namespace App {

namespace {

using Game::Systems::Chef::Health::IChefHealthSystem;
using Game::Services::SL;
using Game::Systems::Stage::StageSystem;

}  // namespace

void TimelineSnapshot::Bind() {
    _levels = SL::TryResolve<Game::ILevelSystem>();
    // dynamic_cast passes null through, so an absent system and one of another class both end as
    // null and are left out of the lines.
    auto* resources = dynamic_cast<Game::ResourcesSystem*>(SL::TryResolve<Game::IResourcesSystem>());
    _resources = resources;
    _resourceKinds.clear();
    if (resources != nullptr) {
        for (const auto type : resources->ResourceTypes()) _resourceKinds.emplace_back(type, Game::EnumText::Of(type));
    }
    if (resources != nullptr) {
        // The amount is read before listening starts, so the opening balance is not counted as
        // earned.
        _soft = resources->GetResourceAmount(Models::ResourceType::Soft);
        resources->SubscribeToAmountChangedEvent(
            Models::ResourceType::Soft,
            Game::IResourcesSystem::AmountChangedListener(this, &TimelineSnapshot::OnSoftChanged));
        _listensToSoft = true;
    }
    _upgrades = dynamic_cast<Game::UpgradesSystem*>(SL::TryResolve<Game::IUpgradesSystem>());
    _tracks.clear();
    if (_upgrades != nullptr) {
        for (const auto type : _upgrades->TrackTypes()) _tracks.emplace_back(type, Game::EnumText::Of(type));
    }
    _stage = dynamic_cast<StageSystem*>(SL::TryResolve<Game::Systems::Stage::IStageSystem>());
    _chefHealth = SL::TryResolve<IChefHealthSystem>();
    // Both minimums start from the real health; left at 0, they could not show any positive value.
    if (_chefHealth != nullptr) _lowestHealth = _lowestSincePrevious = _chefHealth->HealthInfo().Health();
}

// The flag makes a call without a subscription, or a second call, do nothing. The listener is
// built from the same object and method as in Bind, to name the same subscription.
void TimelineSnapshot::Unbind() {
    if (!_listensToSoft) return;
    _resources->UnsubscribeToAmountChangedEvent(
        Models::ResourceType::Soft, Game::IResourcesSystem::AmountChangedListener(this, &TimelineSnapshot::OnSoftChanged));
    _listensToSoft = false;
}

// Only rises count. From 100, the amounts 130, 50 and 60 add 30, 0 and 10, so `_softEarned` grows
// by 40 although the balance fell.
void TimelineSnapshot::OnSoftChanged(int amount) {
    if (amount > _soft) _softEarned += amount - _soft;
    _soft = amount;
}

// Lowers both minimums: `_lowestHealth` covers the whole run, `_lowestSincePrevious` only the time
// since the last line.
void TimelineSnapshot::Poll() {
    if (_chefHealth == nullptr) return;
    const float health = _chefHealth->HealthInfo().Health();
    _lowestHealth = std::min(_lowestHealth, health);
    _lowestSincePrevious = std::min(_lowestSincePrevious, health);
}

void TimelineSnapshot::Write(nlohmann::ordered_json& line) {
    WriteStage(line);
    if (_levels != nullptr) line["level"] = _levels->GetLevelsSystemSetup().CurrentLevel;
    WriteChefHealth(line);
    if (_resources != nullptr) {
        // ordered_json keeps its members in a vector, so adding another key to `line` may move
        // them. `amounts` is therefore filled completely before `softEarned` goes in.
        auto& amounts = line["resources"] = nlohmann::ordered_json::object();
        for (const auto& [type, name] : _resourceKinds) amounts[name] = _resources->GetResourceAmount(type);
        line["softEarned"] = _softEarned;
    }
    if (_upgrades != nullptr) {
        auto& levels = line["upgradeLevels"] = nlohmann::ordered_json::object();
        for (const auto& [type, name] : _tracks) levels[name] = _upgrades->GetUpgradeLevel(type);
    }
}

void TimelineSnapshot::WriteStage(nlohmann::ordered_json& line) const {
    if (_stage == nullptr) return;
    line["stageIndex"] = _stage->StageIndex();
    line["waveIndex"] = _stage->WaveIndex();
    line["stageState"] = Game::EnumText::Of(_stage->StageState());
}

// `lowest` takes the current health into account for this line only; `_lowestHealth` itself is
// changed by Poll alone, so a dip between frames does not stay in it.
void TimelineSnapshot::WriteChefHealth(nlohmann::ordered_json& line) {
    if (_chefHealth == nullptr) return;
    const auto& info = _chefHealth->HealthInfo();
    const float current = info.Health();
    // A line between frames may see the chef lower than any frame start did.
    const float lowestSincePrevious = std::min(_lowestSincePrevious, current);
    line["chefHealth"] = {{"current", RunSummary::Rounded(current)},
                          {"max", RunSummary::Rounded(info.MaxHealth())},
                          {"lowest", RunSummary::Rounded(std::min(_lowestHealth, current))},
                          {"lowestSincePrevious", RunSummary::Rounded(lowestSincePrevious)}};
    // The next window starts at the present health. If polls saw 60 and 70 and this line sees 75,
    // it reports 60, and the following line starts from 75.
    _lowestSincePrevious = current;
}

int TimelineSnapshot::PaidGuests() const {
    return _stage != nullptr ? _stage->GuestsController().RewardController().PaidGuestsCount() : 0;
}

// Entry i belongs to `_tracks[i]`, so the same index works for TrackName. Without the upgrades
// system the result is empty, and a comparison of levels finds nothing.
void TimelineSnapshot::ReadUpgradeLevels(std::vector<int>& levels) const {
    levels.clear();
    if (_upgrades == nullptr) return;
    for (const auto& track : _tracks) levels.push_back(_upgrades->GetUpgradeLevel(track.first));
}

}  // namespace App
