#pragma once

namespace App {

class HeadlessRunner;
struct RunnerOptions;

// The boss commands, the --player bot and the stage fields of the summary.
void AddStageGameplay(HeadlessRunner& runner, const RunnerOptions& options);

}  // namespace App
