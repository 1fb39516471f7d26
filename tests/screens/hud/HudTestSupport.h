/*
 * Gives HUD tests gameplay services whose state sits in plain public fields: a test writes a field
 * and the HUD reads it back through the interface getters. What the HUD asks of the stage comes
 * back as counters. HudGameplay owns the fakes and a balance model and hands their raw addresses
 * to the caller's locator, so it has to outlive whatever reads them through that locator. The
 * fixtures therefore create it before their HUD and release it after the HUD is gone.
 */
#pragma once

#include <memory>

#include "balance/BalanceFixtures.h"
#include "balance/BalanceModel.h"
#include "balance/models/StageLevel.h"
#include "core/services/SimpleServiceLocator.h"
#include "gameplay/boss/IStageBossInfo.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"
#include "gameplay/stage/IStageSystem.h"

namespace ScreensTests {

class FakeBoss final : public Game::Systems::Stage::Boss::IStageBossInfo {
public:
    Models::BossType BossType() const override { return Models::BossType::Sumo; }
    float Health() const override { return health; }
    int MaxHealth() const override { return maxHealth; }
    float Time() const override { return time; }
    float MaxTime() const override { return maxTime; }

    float health = 1000.0f;
    int maxHealth = 1000;
    float time = 30.0f;
    float maxTime = 30.0f;
};

class FakeStage final : public Game::Systems::Stage::IStageSystem {
public:
    const Game::Systems::Stage::Boss::IStageBossInfo& BossInfo() const override { return boss; }
    ::Game::StageState StageState() const override { return state; }
    int StageIndex() const override { return 0; }
    int WaveIndex() const override { return waveIndex; }
    bool CanStartBoss() const override { return canStartBoss; }
    const Game::Systems::Stage::StageGameData* StageData() const override { return nullptr; }
    // Points at the fake's own field, so an edit to `level` shows through a pointer fetched
    // earlier, and the result is never null.
    const Models::StageLevel* StageLevel() const override { return &level; }
    void RequestBossFight() override { ++bossRequests; }
    void CancelBossFight() override { ++bossCancels; }

    FakeBoss boss;
    ::Game::StageState state = ::Game::StageState::Guests;
    int waveIndex = 0;
    bool canStartBoss = false;
    Models::StageLevel level;
    int bossRequests = 0;
    int bossCancels = 0;
};

class FakeChefHealth final : public Game::Systems::Chef::Health::IChefHealthSystem,
                             public Game::Systems::Chef::Health::IChefHealthInfo {
public:
    const IChefHealthInfo& HealthInfo() const override { return *this; }
    // Neither damage nor healing is clamped: 30 damage at health 20 gives -10, and healing may
    // pass maxHealth. A test that needs a legal range has to keep to it itself.
    void DoDamage(float damage) override { health -= damage; }
    void DoHeal(float heal) override { health += heal; }
    void DoFullHeal() override { health = maxHealth; }
    float MaxHealth() const override { return maxHealth; }
    float Health() const override { return health; }

    float health = 100.0f;
    float maxHealth = 100.0f;
};

// What the HUD's chef and stage panels read: the default balance's health
// steps, a fake stage and a fake chef health, registered in `locator`.
struct HudGameplay {
    // The config registry is prepared before the balance model is constructed. The stage starts as
    // Normal, level 2, number 1, which the stage label test expects to read as "Normal 2 - 1".
    explicit HudGameplay(Game::Services::SimpleServiceLocator& locator) {
        BalanceTests::PrepareRegistry(BalanceTests::ConfigDirWith(""));
        balance = std::make_unique<Game::BalanceModel>();
        stage.level.Type = Models::StageType::Normal;
        stage.level.Level = 2;
        stage.level.Number = 1;
        locator.Register<Game::BalanceModel>(balance.get());
        locator.Register<Game::Systems::Stage::IStageSystem>(&stage);
        locator.Register<Game::Systems::Chef::Health::IChefHealthSystem>(&chef);
    }
    ~HudGameplay() { BalanceTests::ResetConfig(); }
    // A copy would hold its own fakes while the locator still pointed at the first object's, and
    // its destructor would reset the shared config a second time.
    HudGameplay(const HudGameplay&) = delete;
    HudGameplay& operator=(const HudGameplay&) = delete;

    std::unique_ptr<Game::BalanceModel> balance;
    FakeStage stage;
    FakeChefHealth chef;
};

}  // namespace ScreensTests
