#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class GameMain;

// The first scene's one component: wires the platform services, creates
// GameMain, waits for the connectivity probe and the config, sets up the
// core systems, loads the gameplay assets and scene side by side, sets up
// the gameplay systems, opens the curtains, announces the scene and goes.
class GamePreloader : public Velto::Tools::RequiredFieldsComponent {
public:
    static constexpr float CurtainsOpenY = 500.0f;
    static constexpr float CurtainsOpenDuration = 1.0f;
    static constexpr float SettleDelay = 0.3f;

    // The curtain picture; a child of the preloader so it survives the scene change.
    Engine::Transform* curtainsTransform = nullptr;

    GameMain* GetGameMain() const { return _gameMain.Get(); }

protected:
    void Awake() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    Engine::Routine LoadGameRoutine();
    std::shared_ptr<Engine::CustomYieldInstruction> OpenCurtains();
    void FireSceneReadySignal();
    GameMain* CreateGameMain();
    // Runs one set-up step; a throw stops the start-up. False when stopped.
    bool RunStep(std::string_view name, const std::function<void()>& step);

    Engine::Handle<GameMain> _gameMain;
    Engine::Handle<Engine::SceneObject> _curtainsObject;
};

// Adds "GamePreloader" to the component registry.
void RegisterPreloaderComponents();

}  // namespace Game
