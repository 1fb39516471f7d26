#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/platform/FileFaults.h"

namespace Engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

std::string ErrnoText() { return std::strerror(errno); }

// False with errno set when the test seam fails this step.
bool Allowed(FileStep step, const std::string& path) {
    const int injected = FileFaults::Check(step, path);
    if (injected == 0) return true;
    errno = injected;
    return false;
}

bool WriteAll(int fd, std::string_view text, const std::string& path) {
    if (!Allowed(FileStep::Write, path)) return false;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Some file systems refuse fsync on a
// directory; the new content is in place either way, so that is only a warning.
void SyncDirectory(const std::string& directory, const std::string& path) {
    if (!Allowed(FileStep::DirectoryFlush, path)) {
        Debug::LogWarning(fmt::format("Could not flush directory {0}: {1}", directory, ErrnoText()));
        return;
    }
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Debug::LogWarning(fmt::format("Could not open directory {0} to flush it: {1}", directory, ErrnoText()));
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        Debug::LogWarning(fmt::format("Could not flush directory {0}: {1}", directory, ErrnoText()));
    }
    ::close(fd);
}

}  // namespace

bool DurableFile::Write(const std::string& path, std::string_view text, std::string* error) {
    const std::filesystem::path target(path);
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string directory = parent.string();
    const std::string temp = path + ".tmp";

    // Not blocking and not following links: whatever sits at the temporary
    // path (a pipe, a link) must fail the write, not hang it or redirect it.
    const int fd = Allowed(FileStep::Open, path)
                       ? ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644)
                       : -1;
    if (fd < 0) {
        SetError(error, fmt::format("cannot create {0}: {1}", temp, ErrnoText()));
        return false;
    }
    struct stat created {};
    if (::fstat(fd, &created) != 0 || !S_ISREG(created.st_mode)) {
        ::close(fd);
        SetError(error, fmt::format("cannot create {0}: not a regular file", temp));
        return false;
    }
    bool ok = WriteAll(fd, text, path);
    std::string why = ok ? "" : fmt::format("cannot write {0}: {1}", temp, ErrnoText());
    if (ok && (!Allowed(FileStep::Flush, path) || ::fsync(fd) != 0)) {
        ok = false;
        why = fmt::format("cannot flush {0}: {1}", temp, ErrnoText());
    }
    // The descriptor is closed whatever the seam says, so none leaks.
    const int closeFault = FileFaults::Check(FileStep::Close, path);
    const bool closed = ::close(fd) == 0;
    if ((!closed || closeFault != 0) && ok) {
        if (closeFault != 0) errno = closeFault;
        ok = false;
        why = fmt::format("cannot close {0}: {1}", temp, ErrnoText());
    }
    if (ok && (!Allowed(FileStep::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0)) {
        ok = false;
        why = fmt::format("cannot replace {0}: {1}", path, ErrnoText());
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, std::move(why));
        return false;
    }
    SyncDirectory(directory, path);
#ifdef __EMSCRIPTEN__
    // In the browser the file system lives in memory: the write lasts once
    // the persistent storage has a copy (engine/web/BrowserStorage).
    EM_ASM({
        if (Module["bistroStorageSync"]) Module["bistroStorageSync"]();
    });
#endif
    return true;
}

std::optional<std::string> DurableFile::Read(const std::string& path, std::size_t maxBytes, std::string* error) {
    // Not blocking: a pipe put in place of the file is refused below instead
    // of hanging the reader.
    const int fd = Allowed(FileStep::Open, path) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    if (fd < 0) {
        SetError(error, fmt::format("cannot open {0}: {1}", path, ErrnoText()));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        SetError(error, fmt::format("{0} is not a readable file", path));
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        SetError(error, fmt::format("{0} is larger than {1} bytes", path, maxBytes));
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = Allowed(FileStep::Read, path) ? ::read(fd, buffer, sizeof buffer) : -1;
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, fmt::format("cannot read {0}: {1}", path, ErrnoText()));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may grow while we read it.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            SetError(error, fmt::format("{0} is larger than {1} bytes", path, maxBytes));
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool DurableFile::KeepCopy(const std::string& path, const std::string& copy, std::size_t maxBytes,
                           std::string* error) {
    if (Allowed(FileStep::Link, path) && ::link(path.c_str(), copy.c_str()) == 0) {
        const std::filesystem::path parent = std::filesystem::path(copy).parent_path();
        SyncDirectory(parent.empty() ? "." : parent.string(), copy);
        return true;
    }
    const std::string linkError = ErrnoText();
    std::string readError;
    const auto text = Read(path, maxBytes, &readError);
    if (!text) {
        SetError(error, fmt::format("cannot link {0}: {1}; {2}", path, linkError, readError));
        return false;
    }
    return Write(copy, *text, error);
}

}  // namespace Engine
