/*
 * Runs the built binary through the shell, captures its output and exit code, and offers small
 * file helpers for the tests around it. RunBistro joins an optional env prefix, the quoted binary
 * and the quoted arguments into one command line, and reads the pipe to its end before asking for
 * the status.
 */
#include "support/BinaryRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace TestSupport {

namespace {

// A single quote cannot stand inside a single-quoted shell string, so each one closes the string,
// adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

}  // namespace

BinaryResult RunBistro(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    const char* binary = std::getenv("BISTRO_BINARY");
    if (binary == nullptr) throw std::runtime_error("BISTRO_BINARY is not set");
    std::string command = environment.empty() ? std::string() : "env";
    for (const auto& entry : environment) command += " " + Quote(entry);
    if (!command.empty()) command += " ";
    command += Quote(binary);
    for (const auto& a : arguments) command += " " + Quote(a);
    command += " 2>&1";
    BinaryResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("popen failed");
    std::array<char, 4096> buffer{};
    // Drains the pipe before pclose, which waits for the child; a child with much output would
    // otherwise block on a full pipe.
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A status that is not a normal exit, such as death by a signal, becomes -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string MakeTempDir(const std::string& prefix) {
    static std::mt19937_64 rng{std::random_device{}()};
    for (;;) {
        auto path = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rng() % 100000000));
        // False means the directory was already there, so another number is drawn.
        if (std::filesystem::create_directories(path)) return path.string();
    }
}

std::string SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? dir : std::filesystem::current_path().string();
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace TestSupport
