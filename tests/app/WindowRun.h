#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/loop/FrameLoop.h"
#include "startup/GameLauncher.h"

namespace WindowRunTests {

// The whole program in this process, in SDL's offscreen window, seeded 1,
// with `onFrame` called in every frame after the game has started (with its
// frame number). Returns the exit status.
inline int RunWindowProgram(std::vector<std::string> arguments, const std::string& dataDir,
                            const std::function<void(int)>& onFrame) {
    int frame = 0;
    const int token = Engine::FrameLoop::AddHandler(Engine::FramePhase::Update, [&] {
        if (Game::GameLauncher::IsGameStarted()) onFrame(frame++);
    });
    arguments.insert(arguments.begin(), "bistro");
    for (const char* a : {"--quiet", "--seed", "1", "--data-dir"}) arguments.emplace_back(a);
    arguments.push_back(dataDir);
    std::vector<const char*> argv;
    for (const auto& a : arguments) argv.push_back(a.c_str());
    const int status = App::RunProgram(static_cast<int>(argv.size()), argv.data());
    Engine::FrameLoop::RemoveHandler(token);
    return status;
}

}  // namespace WindowRunTests
