#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Runner {

// The runner's boss commands, working on the registered stage system as the
// HUD's buttons do.
class StageCommands {
public:
    // "boss request" or "boss cancel".
    static std::optional<std::string> ValidateBossArguments(const std::vector<std::string>& arguments);
    static bool RunBossCommand(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace Game::Runner
