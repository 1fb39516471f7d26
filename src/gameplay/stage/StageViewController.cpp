/*
 * Shows one of two sceneries from the resolved StageSceneData by activating one object and
 * deactivating the other.
 */
#include "gameplay/stage/StageViewController.h"

#include "core/services/SL.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/scene/StageSceneData.h"

namespace Game::Systems::Stage {

StageViewController::StageViewController() : _sceneData(Services::SL::Resolve<Waves::StageSceneData>()) {}

void StageViewController::SwitchEnvironment(bool isBoss) {
    // Either environment may be null; the other one is still switched.
    if (Engine::SceneObject* guests = _sceneData.Guests.Environment) guests->SetActive(!isBoss);
    if (Engine::SceneObject* boss = _sceneData.Boss.Environment) boss->SetActive(isBoss);
}

}  // namespace Game::Systems::Stage
