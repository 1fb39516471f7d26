#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "startup/CoreSystemsModel.h"
#include "startup/GameplaySystemsModel.h"

namespace Game {

// The one persistent component that owns every system of the game and
// drives them each frame. Before SetupCoreSystems it does nothing; between
// that and SetupGameplay only the core systems run.
class GameMain : public Engine::Component {
public:
    GameMain();
    ~GameMain() override;

    void SetupCoreSystems();
    // Loads every gameplay asset; faults, naming each address, when one fails.
    Engine::Task<void> LoadGameplayAssets();
    void SetupGameplay();

    // The twenty addresses, in loading order.
    static std::vector<std::string> GameplayAssetAddresses();

    CoreSystemsModel* CoreModel() const { return _coreSystemsModel.get(); }
    GameplaySystemsModel* GameplayModel() const { return _gameplaySystemsModel.get(); }

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    static Engine::Task<void> CheckGameplayAssets(Engine::Task<void> loading, Engine::Handle<GameMain> self,
                                                  std::vector<std::string> addresses);
    std::string FindFailedAssets(const std::vector<std::string>& addresses) const;

    // Declared first so the gameplay systems go before the core ones.
    std::unique_ptr<CoreSystemsModel> _coreSystemsModel;
    std::unique_ptr<GameplaySystemsModel> _gameplaySystemsModel;
};

}  // namespace Game
