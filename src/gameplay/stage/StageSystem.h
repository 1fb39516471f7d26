/*
 * Declares the owner of the stage flow: it answers queries through IStageSystem and keeps its
 * progress through ProfileManager. The constructor only resolves services and builds the stage
 * list; the controllers follow when a profile is set, and Update must not run before that. Forward
 * declarations stand in for the controllers, which are held by pointer.
 */
#pragma once

#include <memory>

#include "engine/routines/Task.h"
#include "gameplay/boss/StageBossResult.h"
#include "gameplay/stage/IStageSystem.h"
#include "gameplay/stage/StageSystemModel.h"
#include "gameplay/stage/StageSystemProfile.h"
#include "profile/controller/ProfileManager.h"

namespace Game {
class BalanceModel;
}
namespace Game::Assets {
class IAssetsProvider;
}
namespace Game::Stage {
class ChefHealthDamageController;
}
namespace Game::Systems::Chef::Health {
class IChefHealthSystem;
}
namespace Game::Systems::Stage::Boss {
class StageBossController;
}
namespace Game::Waves {
class StageGuestController;
class StageSceneData;
}  // namespace Game::Waves

namespace Game::Systems::Stage {

class StageController;
class StageViewController;

// The game's progression: stages of waves of guests, then a boss fight.
// Kept in the section "Stage".
class StageSystem final : public IStageSystem, public Velto::Profile::ProfileManager<Data::StageSystemProfile> {
public:
    static constexpr const char* SectionName = "Stage";

    // The services it resolves, the balance and the stage scene data among them, must be
    // registered beforehand.
    StageSystem();
    ~StageSystem() override;

    const Boss::IStageBossInfo& BossInfo() const override;
    Game::StageState StageState() const override;
    int StageIndex() const override;
    int WaveIndex() const override;
    bool CanStartBoss() const override;
    const StageGameData* StageData() const override;
    const Models::StageLevel* StageLevel() const override;
    // A request outside the guests state or before the last wave is done is ignored.
    void RequestBossFight() override { TryStartBossFight(); }
    void CancelBossFight() override { TryCancelBossFight(); }

    Boss::StageBossResult BossResult() const;
    void Update();

    const StageSystemModel& Model() const { return *_model; }
    // Like BossController, this follows a pointer that is null until OnProfileSet has run.
    const Waves::StageGuestController& GuestsController() const { return *_guestsController; }
    const Boss::StageBossController& BossController() const { return *_bossController; }
    int FoesLeft() const;
    // Guests that finished since this launch.
    int ServedGuestsCount() const { return _servedGuestsCount; }

protected:
    std::shared_ptr<Data::StageSystemProfile> CreateDefaultProfile() override;
    void OnProfileSet() override;

private:
    void ActivateStage(int stageIndex, int waveIndex);
    void TryStartBossFight();
    void StartBossFight();
    void TryCancelBossFight();
    void OnFoeKilled();
    void OnBossFinished();
    void AdvanceStageProgress();
    void LoadNextStageAsync();
    void OnNextStageAssetsLoaded();
    void ActivateNextStage();

    // Declared before _model, because members are initialised in this order and the model is built
    // from the balance's stage list.
    BalanceModel& _balance;
    Waves::StageSceneData& _sceneData;
    Assets::IAssetsProvider& _assetsProvider;
    Chef::Health::IChefHealthSystem& _chefHealthSystem;
    std::unique_ptr<StageSystemModel> _model;
    std::unique_ptr<Game::Stage::ChefHealthDamageController> _chefHealthDamageController;
    // Declared before the guests controller, which is given its wave controller; members are
    // destroyed in reverse order, so the user goes first.
    std::unique_ptr<StageController> _stageController;
    std::unique_ptr<Waves::StageGuestController> _guestsController;
    std::unique_ptr<Boss::StageBossController> _bossController;
    std::unique_ptr<StageViewController> _stageViewController;
    // Kept so the completion callback can read whether loading succeeded and the error text.
    Engine::Task<void> _loadingTask;
    int _servedGuestsCount = 0;
};

}  // namespace Game::Systems::Stage
