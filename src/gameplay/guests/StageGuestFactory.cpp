/*
 * Builds a guest model with health scaled by stage and a position taken from a random spawn point.
 * CreateGuest gets the health from GetGuestHealth, then fills in the pose and hands ownership to
 * the caller; no view or state machine is made here.
 */
#include "gameplay/guests/StageGuestFactory.h"

#include "balance/BalanceModel.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "core/math/GameMath.h"
#include "core/services/SL.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "gameplay/scene/SpawnSceneData.h"
#include "gameplay/scene/StageSceneData.h"

namespace Game::Systems::Stage::Guests {

StageGuestFactory::StageGuestFactory()
    : _balanceModel(Services::SL::Resolve<BalanceModel>()), _sceneData(Services::SL::Resolve<Waves::StageSceneData>()) {}

int StageGuestFactory::GetGuestHealth(int stageNumber) const {
    const auto* config = _balanceModel.StageGuestConfig;
    // Without a guest config guests are created with 0 health.
    if (config == nullptr) return 0;
    return GameMath::RoundedCurve(static_cast<float>(config->HealthDefault), config->HealthFactor,
                                  static_cast<float>(stageNumber - 1));
}

std::unique_ptr<Data::StageGuestModel> StageGuestFactory::CreateGuest(int stageNumber) const {
    auto guest = std::make_unique<Data::StageGuestModel>(GetGuestHealth(stageNumber));
    const auto& spawns = _sceneData.Guests.Spawns;
    if (!spawns.empty()) {
        // The last valid index is the upper bound: three spawns give a range of 0 to 2.
        const int last = static_cast<int>(spawns.size()) - 1;
        const Waves::SpawnSceneData* spawn = spawns[static_cast<std::size_t>(Engine::Random::Range(0, last))];
        // A missing spawn or anchor leaves the model's initial position.
        if (spawn != nullptr && spawn->Anchor != nullptr) guest->Position = spawn->Anchor->Position();
    }
    guest->Rotation = Engine::Quaternion::Identity();
    return guest;
}

}  // namespace Game::Systems::Stage::Guests
