/*
 * Checks where log lines end up: standard streams, a log file, replaced console streams and
 * registered sinks. Debug is static, so each test undoes the settings it changed before it ends.
 * Console, file and sinks are separate outputs: quieting or disabling the console leaves the
 * others working.
 */
#include "engine/platform/Debug.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/platform/TempDirectory.h"

namespace {

using Engine::Debug;
using Engine::LogLevel;

// Info goes to standard output, warnings and errors to standard error, and the file receives them
// all in order. Quiet mode drops info from the console only, so line D appears just in the file.
TEST(Debug, ChannelsGoToTheirStreamsAndTheLogFile) {
    EngineTests::TempDirectory dir;
    const std::string logFile = dir.File("run.log");
    ASSERT_TRUE(Debug::OpenLogFile(logFile));

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Debug::Log("[A] info");
    Debug::LogWarning("[B] warning");
    Debug::LogError("[C] error\nat Main/Root");
    Debug::SetQuiet(true);
    Debug::Log("[D] quiet info");
    Debug::SetQuiet(false);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    Debug::CloseLogFile();
    // Logged after the capture has ended and the file is closed, so it must be missing from all
    // three expected texts.
    Debug::Log("[E] after close");

    EXPECT_EQ(out, "[A] info\n");
    EXPECT_EQ(err, "[B] warning\n[C] error\nat Main/Root\n");
    EXPECT_EQ(EngineTests::ReadText(logFile),
              "[A] info\n[B] warning\n[C] error\nat Main/Root\n[D] quiet info\n");
}

// Both streams on one file, standard output buffered as it is for a pipe
// (`2>&1 | less`, CI logs): the lines come out in the order they were logged.
TEST(Debug, OutputAndErrorLinesKeepTheirOrderInOneFile) {
    std::FILE* shared = std::tmpfile();
    ASSERT_NE(shared, nullptr);
    // dup makes both streams share one open file and one write position. Opened separately, they
    // would overwrite each other from the start.
    std::FILE* out = fdopen(dup(fileno(shared)), "w");
    std::FILE* err = fdopen(dup(fileno(shared)), "w");
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    // With 64 KiB of full buffering, the info lines would reach the file only at fclose, after the
    // warning and the error, unless Debug flushes them before it writes to the unbuffered stream.
    std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
    std::setvbuf(err, nullptr, _IONBF, 0);
    Debug::SetConsoleStreams(out, err);

    Debug::Log("[A] info");
    Debug::LogWarning("[B] warning");
    Debug::Log("[C] info");
    Debug::Log("[D] info");
    Debug::LogError("[E] error");
    Debug::Log("[F] info");
    // Debug has to let go of both streams before they are closed, or a later log call would write
    // to a closed FILE.
    Debug::SetConsoleStreams(nullptr, nullptr);
    std::fclose(out);
    std::fclose(err);

    std::string text(256, '\0');
    std::rewind(shared);
    // The buffer is larger than the expected text, and resizing to the count read cuts off the
    // unused zeros.
    text.resize(std::fread(text.data(), 1, text.size(), shared));
    std::fclose(shared);
    EXPECT_EQ(text, "[A] info\n[B] warning\n[C] info\n[D] info\n[E] error\n[F] info\n");
}

TEST(Debug, SinksReceiveLevelAndMessageAndMayRemoveThemselves) {
    Debug::SetConsoleEnabled(false);
    std::vector<std::pair<LogLevel, std::string>> seen;
    int selfRemoving = 0;
    int calls = 0;
    // The message is a view, so the sink copies it to keep it beyond the call.
    const int token = Debug::AddSink([&](LogLevel level, std::string_view message) {
        seen.emplace_back(level, std::string(message));
    });
    // Removes itself on its first message, while the sinks are being called. The second message
    // must still reach the other sink, and the count here stays at one.
    selfRemoving = Debug::AddSink([&](LogLevel, std::string_view) {
        ++calls;
        Debug::RemoveSink(selfRemoving);
    });
    Debug::LogWarning("w");
    Debug::Write(LogLevel::Error, "e");
    Debug::RemoveSink(token);
    Debug::Log("unseen");
    Debug::SetConsoleEnabled(true);

    const std::vector<std::pair<LogLevel, std::string>> expected{{LogLevel::Warning, "w"}, {LogLevel::Error, "e"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(calls, 1);
}

}  // namespace
