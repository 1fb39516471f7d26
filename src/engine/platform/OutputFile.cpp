/*
 * Sends output to a path in a way that suits what already exists there. Both entry points classify
 * the path with KindOf first. Write hands new and regular files to DurableFile and feeds pipes and
 * character devices through a descriptor from OpenStream. Open returns such a descriptor to the
 * caller, who must close it.
 */
#include "engine/platform/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/DurableFile.h"

namespace Engine {
namespace {

enum class Kind { Missing, Regular, Stream, Refused };

// Fills `why` for Refused alone, as a phrase that completes "it ...". stat follows links, so a
// link to a terminal counts as Stream.
Kind KindOf(const std::string& path, std::string& why) {
    struct stat info {};
    // Any stat failure counts as Missing, not just an absent file; the later attempt to create the
    // file then reports the real cause.
    if (::stat(path.c_str(), &info) != 0) return Kind::Missing;
    if (S_ISREG(info.st_mode)) return Kind::Regular;
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return Kind::Stream;
    why = S_ISDIR(info.st_mode)   ? "is a directory"
          : S_ISBLK(info.st_mode) ? "is a block device"
                                  : "is not a file that can be written";
    return Kind::Refused;
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// Not blocking while opening, so a pipe without a reader fails (ENXIO)
// instead of hanging; blocking again for the writes.
int OpenStream(const std::string& path, std::string* error) {
    // Without O_CREAT, a pipe or device that vanished since the check gives an error instead of a
    // new regular file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const char* reason = errno == ENXIO ? "a pipe that nobody reads" : std::strerror(errno);
        SetError(error, fmt::format("cannot write {0}: {1}", path, reason));
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Left non-blocking, a write to a full pipe would fail with EAGAIN instead of waiting for the
    // reader.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

bool OutputFile::Write(const std::string& path, std::string_view text, std::string* error) {
    std::string why;
    switch (KindOf(path, why)) {
        case Kind::Missing:
        case Kind::Regular:
            return DurableFile::Write(path, text, error);
        case Kind::Refused:
            SetError(error, fmt::format("refusing to replace {0}: it {1}", path, why));
            return false;
        case Kind::Stream:
            break;
    }
    const int fd = OpenStream(path, error);
    if (fd < 0) return false;
    const char* data = text.data();
    std::size_t left = text.size();
    // A pipe may accept part of the data: if 4096 of 10000 bytes are taken, the next pass offers
    // the remaining 5904. Empty text skips the loop and succeeds once the stream has opened.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            SetError(error, fmt::format("cannot write {0}: {1}", path, std::strerror(errno)));
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

int OutputFile::Open(const std::string& path, std::string* error) {
    std::string why;
    switch (KindOf(path, why)) {
        case Kind::Missing:
        case Kind::Regular: {
            // Truncates the file in place, without the temporary file that Write uses, so the old
            // content is gone as soon as this succeeds.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) SetError(error, fmt::format("cannot write {0}: {1}", path, std::strerror(errno)));
            return fd;
        }
        case Kind::Refused:
            SetError(error, fmt::format("refusing to write {0}: it {1}", path, why));
            return -1;
        case Kind::Stream:
            break;
    }
    return OpenStream(path, error);
}

}  // namespace Engine
