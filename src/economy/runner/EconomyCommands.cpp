/*
 * Carries out the text commands that give resources and upgrade stats, and writes the state of the
 * economy to JSON. A Run method validates its arguments and then calls the matching Execute
 * method, which makes its own checks as well. Problems found here come back as false with an error
 * text. Systems are looked up at the moment of use, so a command can report a missing one and the
 * summary can leave its part out.
 */
#include "economy/runner/EconomyCommands.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/models/ResourceType.h"
#include "core/models/StatType.h"
#include "core/services/SL.h"
#include "economy/EnumText.h"
#include "economy/levels/ILevelSystem.h"
#include "economy/resources/IResourcesSystem.h"
#include "economy/resources/ResourcesSystem.h"
#include "economy/stats/StatsSystem.h"
#include "economy/upgrades/IUpgradesSystem.h"
#include "economy/upgrades/UpgradesSystem.h"

namespace Game {

namespace {

using Models::ResourceType;
using Models::StatType;
using Services::SL;

// The whole text must be a decimal number. from_chars stops at the first foreign character, so
// "12x" leaves rest short of end and fails; an empty text, " 5" and "+5" fail as well, and so does
// a number too big for long long.
bool TryParseAmount(const std::string& text, long long& amount) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, amount);
    return error == std::errc() && rest == end;
}

bool InIntRange(long long amount) {
    return amount >= std::numeric_limits<int>::min() && amount <= std::numeric_limits<int>::max();
}

// An empty result means the amount fits. Amounts are parsed as long long so that 3000000000
// arrives here intact and is reported as out of range, which an int couldn't hold.
std::optional<std::string> CheckAmount(long long amount) {
    if (InIntRange(amount)) return std::nullopt;
    return fmt::format("amount {0} is outside {1}..{2}", amount, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
}

}  // namespace

// An empty result means the arguments are valid. The size is tested first because both elements
// are read below. Negative amounts pass, since the limits are those of int.
std::optional<std::string> EconomyCommands::ValidateGiveArguments(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return std::string("expected \"give <ResourceType> <amount>\"");
    ResourceType type{};
    if (!Models::TryParse(arguments[0], type)) return fmt::format("unknown ResourceType \"{0}\"", arguments[0]);
    long long amount = 0;
    if (!TryParseAmount(arguments[1], amount)) return fmt::format("amount \"{0}\" is not an integer", arguments[1]);
    return CheckAmount(amount);
}

std::optional<std::string> EconomyCommands::ValidateUpgradeArguments(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return std::string("expected \"upgrade <StatType>\"");
    StatType type{};
    if (!Models::TryParse(arguments[0], type)) return fmt::format("unknown StatType \"{0}\"", arguments[0]);
    return std::nullopt;
}

bool EconomyCommands::ExecuteGive(const std::string& resourceTypeName, long long amount, std::string& error) {
    ResourceType type{};
    if (!Models::TryParse(resourceTypeName, type)) {
        error = fmt::format("unknown ResourceType \"{0}\"", resourceTypeName);
        return false;
    }
    if (auto problem = CheckAmount(amount)) {
        error = *problem;
        return false;
    }
    IResourcesSystem* resources = SL::TryResolve<IResourcesSystem>();
    if (resources == nullptr) {
        error = "the resources system is not set up";
        return false;
    }
    // The cast keeps the value, because CheckAmount has already confined it to int.
    resources->AddResource(type, static_cast<int>(amount));
    return true;
}

bool EconomyCommands::ExecuteUpgrade(const std::string& statTypeName, std::string& error) {
    StatType type{};
    if (!Models::TryParse(statTypeName, type)) {
        error = fmt::format("unknown StatType \"{0}\"", statTypeName);
        return false;
    }
    IUpgradesSystem* upgrades = SL::TryResolve<IUpgradesSystem>();
    if (upgrades == nullptr) {
        error = "the upgrades system is not set up";
        return false;
    }
    // True tells the caller that the upgrade was requested, not that the level rose.
    upgrades->Upgrade(type);
    return true;
}

bool EconomyCommands::RunGiveCommand(const std::vector<std::string>& arguments, std::string& error) {
    if (auto problem = ValidateGiveArguments(arguments)) {
        error = *problem;
        return false;
    }
    long long amount = 0;
    // The result can be ignored, as ValidateGiveArguments has just parsed the same text
    // successfully.
    TryParseAmount(arguments[1], amount);
    return ExecuteGive(arguments[0], amount, error);
}

bool EconomyCommands::RunUpgradeCommand(const std::vector<std::string>& arguments, std::string& error) {
    if (auto problem = ValidateUpgradeArguments(arguments)) {
        error = *problem;
        return false;
    }
    return ExecuteUpgrade(arguments[0], error);
}

// Each part is added only when its system is found, so readers of the summary must expect absent
// keys.
void EconomyCommands::WriteSummary(nlohmann::ordered_json& summary) {
    if (auto* levels = SL::TryResolve<ILevelSystem>()) summary["level"] = levels->GetLevelsSystemSetup().CurrentLevel;
    // The list of kinds comes from the concrete class, hence the cast. It gives null both for a
    // missing system and for another implementation of the interface, and the part is then
    // skipped.
    if (auto* resources = dynamic_cast<ResourcesSystem*>(SL::TryResolve<IResourcesSystem>())) {
        // Starting from object() makes an empty list come out as {} instead of null, and
        // ordered_json keeps the kinds in the order they are added.
        nlohmann::ordered_json amounts = nlohmann::ordered_json::object();
        for (const ResourceType type : resources->ResourceTypes()) {
            amounts[EnumText::Of(type)] = resources->GetResourceAmount(type);
        }
        summary["resources"] = std::move(amounts);
    }
    if (auto* stats = dynamic_cast<StatsSystem*>(SL::TryResolve<IStatsSystem>())) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [type, value] : stats->StatValues()) values[EnumText::Of(type)] = value;
        summary["stats"] = std::move(values);
    }
    if (auto* upgrades = dynamic_cast<UpgradesSystem*>(SL::TryResolve<IUpgradesSystem>())) {
        nlohmann::ordered_json levels = nlohmann::ordered_json::object();
        for (const StatType type : upgrades->TrackTypes()) levels[EnumText::Of(type)] = upgrades->GetUpgradeLevel(type);
        summary["upgradeLevels"] = std::move(levels);
    }
}

}  // namespace Game
