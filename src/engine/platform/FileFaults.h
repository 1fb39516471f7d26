#pragma once

#include <functional>
#include <string>

namespace Engine {

// The steps of a durable write (and the read) at which storage can fail.
enum class FileStep { Open, Write, Flush, Close, Rename, DirectoryFlush, Read, Link };

const char* ToString(FileStep step);

// A seam for tests: an injector consulted before every step of DurableFile
// answers an errno value to fail that step with, or 0 to let it run. Storage
// faults (no space, I/O error, read-only file system) can't be made on demand
// otherwise.
class FileFaults {
public:
    // `path` is the file being written or read (for a write, the target, not
    // its temporary file).
    using Injector = std::function<int(FileStep step, const std::string& path)>;

    static void Set(Injector injector);
    static void Clear() { Set(nullptr); }
    // The injected errno for this step, 0 when none.
    static int Check(FileStep step, const std::string& path);
};

}  // namespace Engine
