/*
 * Drives the game from stage to stage on top of the saved profile. OnProfileSet builds the
 * controllers around that profile and starts the saved wave; Update then runs the guests or the
 * boss, depending on the state. The controllers report back through FoeKilledEvent and
 * BossFinished, which move the waves on or end the fight. A win advances the profile, loads assets
 * and activates the next stage, while any other result restarts the wave. The state and boss
 * getters need OnProfileSet to have run.
 */
#include "gameplay/stage/StageSystem.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "balance/BalanceModel.h"
#include "core/assets/IAssetsProvider.h"
#include "core/services/SL.h"
#include "gameplay/boss/StageBossController.h"
#include "gameplay/chefhealth/ChefHealthDamageController.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/scene/StageSceneData.h"
#include "gameplay/stage/StageController.h"
#include "gameplay/stage/StageViewController.h"
#include "tools/log/Log.h"

namespace Game::Systems::Stage {

using Boss::StageBossResult;
using Velto::Tools::Log::Log;

StageSystem::StageSystem()
    : ProfileManager(SectionName),
      _balance(Services::SL::Resolve<BalanceModel>()),
      _sceneData(Services::SL::Resolve<Waves::StageSceneData>()),
      _assetsProvider(Services::SL::Resolve<Assets::IAssetsProvider>()),
      _chefHealthSystem(Services::SL::Resolve<Chef::Health::IChefHealthSystem>()),
      _model(std::make_unique<StageSystemModel>(_balance.StageList)) {}

// Defined here because destroying the unique_ptr members needs the controllers' full types, which
// the header only declares.
StageSystem::~StageSystem() = default;

std::shared_ptr<Data::StageSystemProfile> StageSystem::CreateDefaultProfile() {
    return std::make_shared<Data::StageSystemProfile>();
}

void StageSystem::OnProfileSet() {
    const std::shared_ptr<Data::StageSystemProfile>& profile = Profile();
    // A negative index has no stage data and would leave the stage without
    // guests for ever; it can only come from an edited or damaged file.
    if (profile->StageIndex < 0 || profile->StageProfile.WaveIndex < 0) {
        Log::Warning(this, fmt::format("Saved stage {0}, wave {1} is not a place in the game; starting at stage 0",
                                       profile->StageIndex, profile->StageProfile.WaveIndex));
        profile->StageIndex = 0;
        profile->StageProfile.WaveIndex = 0;
        profile->DefeatedGuestsCount = 0;
    }
    // The model gets the profile first, since the controllers below are built on the model.
    _model->StageProfile = profile;
    _chefHealthDamageController = std::make_unique<Game::Stage::ChefHealthDamageController>(*_model);
    _stageController = std::make_unique<StageController>(profile->StageProfile);
    _guestsController = std::make_unique<Waves::StageGuestController>(*_model, *_chefHealthDamageController,
                                                                      _stageController->WaveInfo());
    _guestsController->FoeKilledEvent.Add(this, &StageSystem::OnFoeKilled);
    _bossController = std::make_unique<Boss::StageBossController>(*_model, *_chefHealthDamageController);
    _bossController->BossFinished.Add(this, &StageSystem::OnBossFinished);
    _stageViewController = std::make_unique<StageViewController>();
    // Comes last, so the controllers all exist when the first wave starts and the state signal
    // fires.
    ActivateStage(profile->StageIndex, profile->StageProfile.WaveIndex);
}

const Boss::IStageBossInfo& StageSystem::BossInfo() const { return _bossController->Model().Info(); }

Game::StageState StageSystem::StageState() const { return _stageController->StageState(); }

int StageSystem::StageIndex() const { return Profile()->StageIndex; }

int StageSystem::WaveIndex() const { return Profile()->StageProfile.WaveIndex; }

bool StageSystem::CanStartBoss() const { return _stageController->CanStartBoss(); }

const StageGameData* StageSystem::StageData() const { return _model->GetStageData(StageIndex()); }

const Models::StageLevel* StageSystem::StageLevel() const { return _model->GetStageLevel(StageIndex()); }

StageBossResult StageSystem::BossResult() const { return _bossController->Model().Result; }

int StageSystem::FoesLeft() const { return _stageController->WaveInfo().FoesLeft(); }

// The stage data goes in first because starting a wave reads its foe count. The state follows
// last, so listeners find the wave already running.
void StageSystem::ActivateStage(int stageIndex, int waveIndex) {
    _stageController->SetStageGameData(_model->GetStageData(stageIndex));
    _stageController->OnStageStarted(waveIndex);
    _stageController->SetStageState(Game::StageState::Guests);
}

void StageSystem::Update() {
    // After a win the next boss starts by itself once the waves are done; after a defeat or cancel
    // it waits for RequestBossFight. The result is kept in the profile. Testing before the switch
    // lets a fight that starts here get its first update in the same call.
    if (Profile()->LastBossResult == StageBossResult::Victory) TryStartBossFight();
    switch (_stageController->StageState()) {
        case Game::StageState::Guests:
            _guestsController->Update();
            break;
        case Game::StageState::BossFight:
            _bossController->Update();
            break;
        case Game::StageState::NextWaveLoading:
            break;
    }
}

void StageSystem::TryStartBossFight() {
    // Update may call this on every pass, so it quietly does nothing during a fight, while loading
    // or before the waves are done.
    if (_stageController->StageState() != Game::StageState::Guests || !_stageController->CanStartBoss()) return;
    StartBossFight();
}

// Clears the guests and heals the chef before the boss appears. The stage must be set before the
// boss view is spawned, and the state changes last, so listeners of the signal find the fight
// fully prepared.
void StageSystem::StartBossFight() {
    _stageViewController->SwitchEnvironment(true);
    _guestsController->DestroyAllGuestsAndDishes();
    _chefHealthSystem.DoFullHeal();
    _bossController->SetStage(StageIndex());
    _bossController->SpawnBossView();
    _bossController->Model().State = Boss::StageBossState::Fight;
    _stageController->SetStageState(Game::StageState::BossFight);
}

void StageSystem::TryCancelBossFight() {
    if (_stageController->StageState() != Game::StageState::BossFight) return;
    // Leaves the stage state alone; the way back to the guests is in OnBossFinished.
    _bossController->CancelFight();
}

void StageSystem::OnFoeKilled() {
    // Counted before the wave is told, as that call can end the wave and start the next one.
    ++_servedGuestsCount;
    _stageController->OnFoeKilled();
}

void StageSystem::OnBossFinished() {
    _chefHealthSystem.DoFullHeal();
    // Copied before the boss is destroyed, because the choice below still needs it.
    const StageBossResult result = _bossController->Model().Result;
    Profile()->LastBossResult = result;
    _stageViewController->SwitchEnvironment(false);
    _bossController->DestroyBossAndDishes();
    // A defeat and a cancel are treated alike: the stage and wave index stay, so the boss remains
    // available.
    if (result != StageBossResult::Victory) {
        _stageController->RestartWave();
    } else {
        AdvanceStageProgress();
        LoadNextStageAsync();
    }
}

void StageSystem::AdvanceStageProgress() {
    // Saved at once: a profile written while the next stage loads must not
    // bring the beaten boss back after a restart.
    Data::StageSystemProfile& profile = *Profile();
    // Stage 3 with wave 5 becomes stage 4 with wave 0. The index has no upper limit here;
    // GetStageData caps it on lookup.
    profile.StageIndex += 1;
    profile.DefeatedGuestsCount = 0;
    profile.StageProfile.WaveIndex = 0;
}

void StageSystem::LoadNextStageAsync() {
    // Set before the request, so Update runs neither guests nor boss until the next stage is
    // activated.
    _stageController->SetStageState(Game::StageState::NextWaveLoading);
    static const std::vector<std::string> stageAssets{"Views.Guest", "Views.Dish", "Views.Boss"};
    Engine::Task<void> loading = _assetsProvider.LoadAssets(stageAssets);
    // Stored before the callback is attached, so OnNextStageAssetsLoaded finds the task even if it
    // runs at once. The callback captures this, so the system must live until loading ends.
    _loadingTask = loading;
    loading.OnCompleted([this] { OnNextStageAssetsLoaded(); });
}

void StageSystem::OnNextStageAssetsLoaded() {
    // The three assets were loaded at start-up already: a failed request
    // must not keep the stage loading for ever.
    if (!_loadingTask.IsCompletedSuccessfully()) {
        Log::Error(this, fmt::format("The next stage's assets failed to load: {0}", _loadingTask.ErrorText()));
    }
    ActivateNextStage();
}

// The profile's index was already raised by AdvanceStageProgress, so adding one here would skip a
// stage.
void StageSystem::ActivateNextStage() { ActivateStage(Profile()->StageIndex, 0); }

}  // namespace Game::Systems::Stage
