#include "app/TimelineSnapshot.h"

#include <exception>

#include "core/services/SL.h"
#include "economy/EnumText.h"
#include "economy/levels/ILevelSystem.h"
#include "economy/resources/IResourcesSystem.h"
#include "economy/resources/ResourcesSystem.h"
#include "economy/upgrades/IUpgradesSystem.h"
#include "economy/upgrades/UpgradesSystem.h"

namespace App {

namespace {

template <class T>
T* TryResolve() {
    try {
        return &Game::Services::SL::Resolve<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

void TimelineSnapshot::Bind() {
    _levels = TryResolve<Game::ILevelSystem>();
    auto* resources = dynamic_cast<Game::ResourcesSystem*>(TryResolve<Game::IResourcesSystem>());
    _resources = resources;
    _resourceKinds.clear();
    if (resources != nullptr) {
        for (const auto type : resources->ResourceTypes()) _resourceKinds.emplace_back(type, Game::EnumText::Of(type));
    }
    _upgrades = dynamic_cast<Game::UpgradesSystem*>(TryResolve<Game::IUpgradesSystem>());
    _tracks.clear();
    if (_upgrades != nullptr) {
        for (const auto type : _upgrades->TrackTypes()) _tracks.emplace_back(type, Game::EnumText::Of(type));
    }
}

void TimelineSnapshot::Write(nlohmann::ordered_json& line) const {
    if (_levels != nullptr) line["level"] = _levels->GetLevelsSystemSetup().CurrentLevel;
    if (_resources != nullptr) {
        auto& amounts = line["resources"] = nlohmann::ordered_json::object();
        for (const auto& [type, name] : _resourceKinds) amounts[name] = _resources->GetResourceAmount(type);
    }
    if (_upgrades != nullptr) {
        auto& levels = line["upgradeLevels"] = nlohmann::ordered_json::object();
        for (const auto& [type, name] : _tracks) levels[name] = _upgrades->GetUpgradeLevel(type);
    }
}

void TimelineSnapshot::ReadUpgradeLevels(std::vector<int>& levels) const {
    levels.clear();
    if (_upgrades == nullptr) return;
    for (const auto& track : _tracks) levels.push_back(_upgrades->GetUpgradeLevel(track.first));
}

}  // namespace App
