#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

// The runner's economy commands and summary fields, working on the systems
// registered in the service locator.
class EconomyCommands {
public:
    // Arguments of "give <ResourceType> <amount>": a kind's name and a 32-bit
    // signed integer. The message says what is wrong.
    static std::optional<std::string> ValidateGiveArguments(const std::vector<std::string>& arguments);
    // Arguments of "upgrade <StatType>".
    static std::optional<std::string> ValidateUpgradeArguments(const std::vector<std::string>& arguments);

    // Adds the amount through the resources system, as the cheats' give does.
    static bool ExecuteGive(const std::string& resourceTypeName, long long amount, std::string& error);
    // Buys one level of the stat's track, as the buy button does (nothing
    // happens when it is capped or not affordable).
    static bool ExecuteUpgrade(const std::string& statTypeName, std::string& error);

    // The same from a script line's arguments, as the validators accepted them.
    static bool RunGiveCommand(const std::vector<std::string>& arguments, std::string& error);
    static bool RunUpgradeCommand(const std::vector<std::string>& arguments, std::string& error);

    // Adds "level", "resources", "stats" and "upgradeLevels" to `summary`;
    // fields of systems that are not registered are left out.
    static void WriteSummary(nlohmann::ordered_json& summary);
};

}  // namespace Game
