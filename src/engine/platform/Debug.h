#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log channels: info to standard output, warning and error to
// standard error, every line also to the optional log file and to any sink.
// Standard output stays buffered; it is flushed before each warning or error
// line, so the two streams keep their order when they share a pipe or file.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetQuiet(bool quiet);  // no info lines on standard output
    static bool OpenLogFile(const std::string& path);
    // Why the last OpenLogFile failed.
    static std::string LogFileError();
    static void CloseLogFile();

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Extra receivers (tests capture lines here). Returns a token for removal.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Turns the console channels off (tests that capture through a sink).
    static void SetConsoleEnabled(bool enabled);
    // Where the console channels write (tests, benchmarks); nullptr gives
    // back standard output or standard error.
    static void SetConsoleStreams(std::FILE* out, std::FILE* err);
};

}  // namespace Engine
