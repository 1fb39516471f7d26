/*
 * Checks and carries out the two boss commands, passing them to the registered stage system.
 */
#include "gameplay/runner/StageCommands.h"

#include "core/services/SL.h"
#include "gameplay/stage/IStageSystem.h"

namespace Game::Runner {

std::optional<std::string> StageCommands::ValidateBossArguments(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && (arguments[0] == "request" || arguments[0] == "cancel")) return std::nullopt;
    return std::string("expected \"boss request\" or \"boss cancel\"");
}

// Validates again by itself, so arguments[0] exists and anything but "request" must be "cancel".
// error is written only on failure; true means the call was passed on, not that a fight began or
// ended.
bool StageCommands::RunBossCommand(const std::vector<std::string>& arguments, std::string& error) {
    if (auto problem = ValidateBossArguments(arguments)) {
        error = *problem;
        return false;
    }
    auto* stage = Services::SL::TryResolve<Systems::Stage::IStageSystem>();
    if (stage == nullptr) {
        error = "the stage system is not set up";
        return false;
    }
    if (arguments[0] == "request") {
        stage->RequestBossFight();
    } else {
        stage->CancelBossFight();
    }
    return true;
}

}  // namespace Game::Runner
