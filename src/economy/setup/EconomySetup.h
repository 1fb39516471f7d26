#pragma once

#include <memory>

#include "core/services/SL.h"
#include "economy/factors/FactorSystem.h"
#include "economy/levels/LevelSystem.h"
#include "economy/purchases/PurchaseSystem.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceRestorableProfile.h"
#include "economy/resources/ResourcesSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/setup/EconomySystems.h"
#include "economy/stats/StatsSystem.h"
#include "economy/upgrades/UpgradesSystem.h"
#include "profile/universal/UniversalProfileContainer.h"

namespace Game {

// Creates the economy in dependency order: each constructor resolves what it
// needs from the service locator, so every system is registered before the
// next one is made.
class EconomySetup {
public:
    // The record classes a resources section holds in its containers; must
    // run before the profile is read.
    static void RegisterProfileTypes() {
        Velto::Profile::UniversalProfileContainer::AddType<Data::ResourceProfile>();
        Velto::Profile::UniversalProfileContainer::AddType<Data::ResourceRestorableProfile>();
    }

    // The first seven game systems of the gameplay set-up. The profile
    // managers are made by `profileController` (anything with
    // CreateProfileManager<T>()), which hands each its saved section.
    template <class TProfileController>
    static EconomySystems CreateSystems(TProfileController& profileController) {
        EconomySystems systems;
        systems.FactorSystem = std::make_shared<FactorSystem>();
        Services::SL::Register<IFactorSystem>(systems.FactorSystem.get());
        systems.ResourcesSystem = profileController.template CreateProfileManager<ResourcesSystem>();
        Services::SL::Register<IResourcesSystem>(systems.ResourcesSystem.get());
        systems.LevelSystem = profileController.template CreateProfileManager<LevelSystem>();
        Services::SL::Register<ILevelSystem>(systems.LevelSystem.get());
        systems.StatsSystem = profileController.template CreateProfileManager<StatsSystem>();
        Services::SL::Register<IStatsSystem>(systems.StatsSystem.get());
        systems.RewardSystem = std::make_shared<RewardSystem>();
        Services::SL::Register<IRewardSystem>(systems.RewardSystem.get());
        systems.PurchaseSystem = profileController.template CreateProfileManager<PurchaseSystem>();
        Services::SL::Register<IPurchasingSystem>(systems.PurchaseSystem.get());
        systems.UpgradesSystem = profileController.template CreateProfileManager<UpgradesSystem>();
        Services::SL::Register<IUpgradesSystem>(systems.UpgradesSystem.get());
        return systems;
    }
};

}  // namespace Game
