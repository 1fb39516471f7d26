/*
 * Holds one process-wide injector in a function static: Set replaces it and Check asks it about a
 * step, so a replacement takes effect from the next Check.
 */
#include "engine/platform/FileFaults.h"

#include <utility>

namespace Engine {
namespace {

FileFaults::Injector& Current() {
    static FileFaults::Injector injector;
    return injector;
}

}  // namespace

const char* ToString(FileStep step) {
    switch (step) {
        case FileStep::Open: return "open";
        case FileStep::Write: return "write";
        case FileStep::Flush: return "flush";
        case FileStep::Close: return "close";
        case FileStep::Rename: return "rename";
        case FileStep::DirectoryFlush: return "directory flush";
        case FileStep::Read: return "read";
        case FileStep::Link: return "link";
    }
    return "?";
}

void FileFaults::Set(Injector injector) { Current() = std::move(injector); }

int FileFaults::Check(FileStep step, const std::string& path) {
    const Injector& injector = Current();
    // An empty std::function would throw when called, so without an injector the answer is 0 and
    // the step runs.
    return injector ? injector(step, path) : 0;
}

}  // namespace Engine
