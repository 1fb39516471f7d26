#include "engine/platform/Debug.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/OutputFile.h"

namespace Engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::FILE* file = nullptr;
    bool quiet = false;
    bool console = true;
    int nextToken = 1;
    std::vector<std::pair<int, std::shared_ptr<Debug::Sink>>> sinks;
    std::string line;  // reused so a steady stream of lines does not allocate
    std::string openError;
};

LogState& State() {
    static LogState state;
    return state;
}

// One fwrite per line so lines from different channels never interleave
// mid-line, then flush so nothing is lost if the process dies.
void WriteLine(std::FILE* stream, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.line.assign(message);
    s.line.push_back('\n');
    if (s.console) {
        if (level == LogLevel::Info) {
            if (!s.quiet) WriteLine(stdout, s.line);
        } else {
            WriteLine(stderr, s.line);
        }
    }
    if (s.file != nullptr) WriteLine(s.file, s.line);
    if (s.sinks.empty()) return;
    // A sink may add or remove sinks (or log) while we walk; hold our own
    // references so the walk stays valid.
    const auto sinks = s.sinks;
    for (const auto& [token, sink] : sinks) (*sink)(level, message);
}

void Debug::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

bool Debug::OpenLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int fd = OutputFile::Open(path, &s.openError);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (file == nullptr) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    if (s.file != nullptr) std::fclose(s.file);
    s.file = file;
    return true;
}

std::string Debug::LogFileError() {
    std::lock_guard lock(State().mutex);
    return State().openError;
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file != nullptr) std::fclose(s.file);
    s.file = nullptr;
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int token = s.nextToken++;
    s.sinks.emplace_back(token, std::make_shared<Sink>(std::move(sink)));
    return token;
}

void Debug::RemoveSink(int token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](const auto& entry) { return entry.first == token; });
}

void Debug::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

}  // namespace Engine
