#pragma once

namespace App {

// The whole `bistro` program: command line, platform set-up, the run, the
// exit status (0 success, 2 bad command line or script, 3 invalid content or
// balance, 1 any other failure).
int RunProgram(int argc, const char* const* argv);

}  // namespace App
