#pragma once

#include "app/RunnerOptions.h"

namespace App {

// The steps before the first frame that every front-end shares.
namespace ProgramSetup {

// Log, seed, data and content folders from the options; false when the log
// file cannot be opened.
bool ApplyPlatformOptions(const RunnerOptions& options);
// Checks the balance documents before any system reads them, so invalid
// balance stops the program with one line per problem instead of failing
// somewhere in the game.
bool CheckBalance(const RunnerOptions& options);
// A run must not depend on the outside network: unless the environment or
// the stored settings name the connectivity probe and the country look-up,
// both ask a closed port on this machine and fail at once, as on a device
// that is offline.
void UseOfflineNetworkDefaults();
// The profile is saved when a run ends; true when that save did not reach
// the disk, so the run must not look like a success.
bool FinalSaveFailed();

}  // namespace ProgramSetup
}  // namespace App
