/*
 * Answers where the game keeps its data and content, and what version, frame rate and locale it
 * runs with. The directories and version live in one shared PlatformState and are worked out on
 * first request, while the locale is read from the environment on each call. A setter for a
 * directory clears its ready flag, so the next getter resolves it again. Failure to create the
 * data directory is kept as text beside the path and does not stop the getter from returning that
 * path.
 */
#include "engine/platform/Platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An empty directory string means "use the default"; the ready flag means the string has been
// resolved and, for data, that creation has been tried.
struct PlatformState {
    std::string dataDirectory;
    bool dataDirectoryReady = false;
    std::string dataDirectoryError;
    std::string contentDirectory;
    bool contentDirectoryReady = false;
    std::string version;
    int targetFrameRate = 60;
};

// A function static is built on first call, so code running during static initialisation can use
// it too.
PlatformState& State() {
    static PlatformState state;
    return state;
}

std::string HomeDirectory() {
    std::string home = Platform::Environment("HOME");
    if (!home.empty()) return home;
    // The user database serves when HOME is unset or empty; failing both, the working directory is
    // used.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::string DefaultDataDirectory() {
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    const std::string xdg = Platform::Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "bistro").string();
    return (fs::path(HomeDirectory()) / ".local" / "share" / "bistro").string();
}

std::string ExecutableDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty result makes the upward search in DefaultContentDirectory end before its first
    // step.
    return ec ? std::string() : exe.parent_path().string();
}

// The content folder next to the working directory, else the nearest one up
// from the executable (build trees sit inside the repository).
std::string DefaultContentDirectory() {
#ifdef BISTRO_CONTENT_DIR
    return BISTRO_CONTENT_DIR;
#else
    std::error_code ec;
    // This result stays relative, so it depends on the working directory at the time a file is
    // opened.
    if (fs::is_directory("content", ec)) return "content";
    const std::string exeDir = ExecutableDirectory();
    for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "content";
        // A folder further up must hold "assets" or "config" to count, so an unrelated folder that
        // happens to be called "content" is passed over.
        if (fs::is_directory(candidate / "assets", ec) || fs::is_directory(candidate / "config", ec)) {
            return candidate.string();
        }
        // The parent of "/" is "/" itself, so the empty-path test alone would loop forever at the
        // root.
        if (dir == dir.parent_path()) break;
    }
    return "content";
#endif
}

// "en_US.UTF-8@euro" -> language "en", territory "US".
void SplitLocale(const std::string& locale, std::string& language, std::string& territory) {
    language.clear();
    territory.clear();
    // The C and POSIX locales, including forms such as "C.UTF-8", name no language or country, so
    // both outputs stay empty.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return;
    std::size_t end = locale.find_first_of(".@");
    const std::string base = locale.substr(0, end);
    const std::size_t underscore = base.find('_');
    // With no underscore the position is npos and substr takes the whole base: "de.UTF-8" gives
    // language "de" and an empty territory.
    language = base.substr(0, underscore);
    if (underscore != std::string::npos) territory = base.substr(underscore + 1);
}

std::string SystemLocale() {
    // POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // value counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Platform::Environment(name);
        if (!value.empty()) return value;
    }
    return {};
}

// The real reason a directory can't be made: the nearest part of the path
// that exists and is in the way, rather than the bare error code.
std::string CreationProblem(const fs::path& directory, const std::error_code& error) {
    std::error_code ignored;
    if (fs::exists(directory, ignored)) return fmt::format("{0} exists and is not a directory", directory.string());
    // For "/a/b/c" where "/a" is a regular file, "/a/b" does not exist, so the walk reaches "/a"
    // and reports that it is not a directory.
    for (fs::path part = directory.parent_path(); !part.empty(); part = part.parent_path()) {
        if (fs::exists(part, ignored)) {
            if (!fs::is_directory(part, ignored)) return fmt::format("{0} is not a directory", part.string());
            if (::access(part.c_str(), W_OK) != 0) {
                return fmt::format("{0} is not writable: {1}", part.string(), std::strerror(errno));
            }
            return fmt::format("no directory can be made in {0}: {1}", part.string(), error.message());
        }
        if (part == part.parent_path()) break;
    }
    return error.message();
}

// True for empty text, so callers check the length first. The cast matters because isalpha is
// undefined for negative char values.
bool AllLetters(const std::string& text) {
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

}  // namespace

// The returned reference points into the shared state, so a later SetDataDirectory changes the
// text behind it.
const std::string& Platform::DataDirectory() {
    PlatformState& s = State();
    if (!s.dataDirectoryReady) {
        if (s.dataDirectory.empty()) s.dataDirectory = DefaultDataDirectory();
        std::error_code ec;
        fs::create_directories(s.dataDirectory, ec);
        s.dataDirectoryError.clear();
        if (ec || !fs::is_directory(s.dataDirectory, ec)) {
            s.dataDirectoryError = fmt::format("Cannot create the data directory {0}: {1}", s.dataDirectory,
                                               CreationProblem(s.dataDirectory, ec));
            Debug::LogError(s.dataDirectoryError);
        }
        // Set after a failure as well, so creation is tried and logged once until SetDataDirectory
        // asks for another attempt.
        s.dataDirectoryReady = true;
    }
    return s.dataDirectory;
}

const std::string& Platform::DataDirectoryError() {
    // Called for its side effect: the error text is filled in while the directory is being
    // resolved.
    DataDirectory();
    return State().dataDirectoryError;
}

// Nothing is created here; the next DataDirectory call does that. An empty string brings back the
// default.
void Platform::SetDataDirectory(std::string directory) {
    State().dataDirectory = std::move(directory);
    State().dataDirectoryReady = false;
}

const std::string& Platform::ContentDirectory() {
    PlatformState& s = State();
    if (!s.contentDirectoryReady) {
        // The chosen folder is not required to exist; a missing one shows up when its files are
        // opened.
        if (s.contentDirectory.empty()) s.contentDirectory = DefaultContentDirectory();
        s.contentDirectoryReady = true;
    }
    return s.contentDirectory;
}

void Platform::SetContentDirectory(std::string directory) {
    State().contentDirectory = std::move(directory);
    State().contentDirectoryReady = false;
}

const std::string& Platform::ApplicationVersion() {
    PlatformState& s = State();
    if (s.version.empty()) {
#ifdef BISTRO_VERSION
        s.version = BISTRO_VERSION;
#else
        s.version = "0.1.0";
#endif
    }
    return s.version;
}

int Platform::TargetFrameRate() { return State().targetFrameRate; }
void Platform::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

std::string Platform::LocaleCountry() {
    std::string language;
    std::string territory;
    SplitLocale(SystemLocale(), language, territory);
    // "en_us.UTF-8" passes and becomes "US", while "es_419" has a three-character territory and
    // gives an empty result.
    if (territory.size() != 2 || !AllLetters(territory)) return {};
    for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return territory;
}

std::string Platform::LocaleLanguage() {
    std::string language;
    std::string territory;
    SplitLocale(SystemLocale(), language, territory);
    // Two or three letters cover codes such as "de" and "fil"; the empty language of the C locale
    // falls back here to "en".
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return "en";
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

// Copies the value, so the result outlives later changes to the environment. Unset and
// set-but-empty look the same to callers.
std::string Platform::Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace Engine
