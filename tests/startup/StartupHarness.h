#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "balance/remote/ConfigClient.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "startup/GameLauncher.h"
#include "support/BinaryRun.h"

namespace StartupTests {

// One log line and the frame it was written in.
struct LogLine {
    long long frame = 0;
    std::string text;
};

// Runs the real start-up in this process on a content root (the repository's
// by default) and a fresh data directory, with the network pointed at a
// closed loopback port, and records every log line.
class StartupHarness : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;
    static constexpr const char* ClosedPort = "http://127.0.0.1:9/";

    void SetUp() override {
        Game::GameLauncher::ResetForTests();
        setenv("BISTRO_PROBE_URL", ClosedPort, 1);
        setenv("BISTRO_GEOIP_URL", ClosedPort, 1);
        // Frames here take microseconds: give the probe, which answers on
        // the real clock, ample frame time to report the closed port.
        setenv("BISTRO_PROBE_TIMEOUT", "600", 1);
        _dataDir = TestSupport::MakeTempDir("bistro-startup");
        Engine::Debug::SetConsoleEnabled(false);
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel, std::string_view line) {
            lines.push_back({static_cast<long long>(Engine::Time::FrameCount()), std::string(line)});
        });
        UseContent(TestSupport::SourceDir() + "/content");
    }

    void TearDown() override {
        Game::GameLauncher::ResetForTests();
        Engine::Debug::RemoveSink(_sink);
        Engine::Debug::SetConsoleEnabled(true);
        unsetenv("BISTRO_PROBE_URL");
        unsetenv("BISTRO_GEOIP_URL");
        unsetenv("BISTRO_PROBE_TIMEOUT");
        std::filesystem::remove_all(_dataDir);
    }

    void UseContent(const std::string& contentDir) {
        Engine::Platform::SetContentDirectory(contentDir);
        Engine::Platform::SetDataDirectory(_dataDir);
    }

    // Launches and runs frames until the game started or the start-up
    // stopped, at most `maxFrames`, calling `afterFrame` after each.
    void Start(const std::function<void()>& afterFrame, int maxFrames = 50000) {
        Game::ConfigClient::SetDocumentsDirectory(Engine::Platform::ContentDirectory() + "/config");
        Game::GameLauncher::Launch();
        for (int i = 0; i < maxFrames && !Game::GameLauncher::IsGameStarted() && !Game::GameLauncher::HasFailed(); ++i) {
            RunFrame();
            if (afterFrame) afterFrame();
        }
    }
    void Start(int maxFrames = 50000) { Start(nullptr, maxFrames); }

    void RunFrame() {
        _clock += Step;
        Engine::FrameLoop::RunFrame(Step, _clock);
    }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) RunFrame();
    }

    // The frame of the first line containing `text`; -1 when none does.
    long long FrameOf(const std::string& text) const {
        for (const LogLine& line : lines) {
            if (line.text.find(text) != std::string::npos) return line.frame;
        }
        return -1;
    }
    // Index of the first line containing `text`; -1 when none does.
    long long IndexOf(const std::string& text) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(text) != std::string::npos) return static_cast<long long>(i);
        }
        return -1;
    }
    std::string AllLines() const {
        std::string all;
        for (const LogLine& line : lines) all += line.text + "\n";
        return all;
    }

    const std::string& DataDir() const { return _dataDir; }

    std::vector<LogLine> lines;

private:
    std::string _dataDir;
    int _sink = 0;
    double _clock = 0.0;
};

}  // namespace StartupTests
