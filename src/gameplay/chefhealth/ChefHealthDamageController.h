#pragma once

namespace Models {
class GuestDiscontent;
}

namespace Game::Common {
struct Timer;
}

namespace Game::Systems::Stage {
class IStageInfo;
}

namespace Game::Systems::Chef::Health {
class IChefHealthSystem;
}

namespace Game::Stage {

// The rhythm of the hits a waiting party (a guest, the boss) deals to the
// chef. Each party owns its timer; this keeps no state of its own.
class ChefHealthDamageController {
public:
    explicit ChefHealthDamageController(const Systems::Stage::IStageInfo& stageInfo);

    void ResetFirstDelay(const Models::GuestDiscontent& discontentBalance, Common::Timer& timer) const;
    // One frame: at most one hit, then the timer restarts with the next delay.
    void Update(const Models::GuestDiscontent& discontentBalance, Common::Timer& timer) const;

private:
    float StageArgument() const;

    Systems::Chef::Health::IChefHealthSystem& _chefHealthSystem;
    const Systems::Stage::IStageInfo& _stageInfo;
};

}  // namespace Game::Stage
