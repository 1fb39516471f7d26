#include "app/StageRunnerSetup.h"

#include <memory>

#include "app/HeadlessRunner.h"
#include "app/RunnerOptions.h"
#include "app/UiGreedyPlayer.h"
#include "engine/platform/Debug.h"
#include "gameplay/runner/StageCommands.h"
#include "gameplay/runner/StageRunTracker.h"

namespace App {

void AddStageGameplay(HeadlessRunner& runner, const RunnerOptions& options) {
    runner.Commands().Add("boss", &Game::Runner::StageCommands::ValidateBossArguments, [](const auto& arguments) {
        std::string error;
        if (!Game::Runner::StageCommands::RunBossCommand(arguments, error)) Engine::Debug::LogError("[Runner] " + error);
    });
    // Before every frame the game so far is looked at, and once more after
    // the last one; the tracker looks first, so it sees an upgrade
    // affordable before the bot buys it.
    auto tracker = std::make_shared<Game::Runner::StageRunTracker>();
    runner.AddFrameListener([tracker](double gameSeconds) { tracker->OnFrame(gameSeconds); });
    runner.AddEndListener([tracker](double gameSeconds) {
        tracker->OnFrame(gameSeconds);
        return true;
    });
    if (options.player == "greedy") {
        // It plays through the screen, as a person would.
        auto player = std::make_shared<UiGreedyPlayer>();
        runner.AddFrameListener([player](double gameSeconds) { player->OnFrame(gameSeconds); });
    }
    runner.Summary().AddContributor([tracker](nlohmann::ordered_json& summary) { tracker->WriteSummary(summary); });
}

}  // namespace App
