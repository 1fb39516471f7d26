#pragma once

#include <memory>

namespace Game::Systems::Chef {

class ChefViewController;

// The chef at work: moves between the kitchen stations while the station
// props play along. Purely visual; independent of cooking.
class ChefSystem {
public:
    // Its view controller resolves StageSceneData.
    ChefSystem();
    ~ChefSystem();
    ChefSystem(const ChefSystem&) = delete;
    ChefSystem& operator=(const ChefSystem&) = delete;

    void DoUpdate();

    const ChefViewController& ViewController() const { return *_chefViewController; }

private:
    std::unique_ptr<ChefViewController> _chefViewController;
};

}  // namespace Game::Systems::Chef
