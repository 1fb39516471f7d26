#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/http/Http.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "tools/routines/RoutineRunner.h"

namespace InternetTests {

// Fresh frame loop, routine runner and stored settings in a temporary data
// directory; frames advance simulated time while real requests go out.
class InternetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Velto::Tools::Routines::RoutineRunner::ResetForTests();
        _previousDataDirectory = Engine::Platform::DataDirectory();
        _dataDirectory = std::filesystem::temp_directory_path() /
                         ("bistro-internet-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dataDirectory);
        Engine::Platform::SetDataDirectory(_dataDirectory.string());
        Engine::Settings::Reload();
    }
    void TearDown() override {
        Engine::Http::CancelAll();
        Engine::FrameLoop::ResetForTests();
        Engine::Platform::SetDataDirectory(_previousDataDirectory);
        Engine::Settings::Reload();
        std::error_code ec;
        std::filesystem::remove_all(_dataDirectory, ec);
    }

    // Runs frames of `step` simulated seconds until `done` or `seconds` of
    // simulated time have passed (with a real-time cap). True when done.
    bool RunUntil(const std::function<bool()>& done, double seconds, float step = 0.25f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const double until = _now + seconds;
        while (_now < until && std::chrono::steady_clock::now() < deadline) {
            if (done && done()) return true;
            _now += step;
            Engine::FrameLoop::RunFrame(step, _now);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done && done();
    }

private:
    std::string _previousDataDirectory;
    std::filesystem::path _dataDirectory;
    double _now = 0.0;
};

}  // namespace InternetTests
