#pragma once

#include <string>

namespace Engine {

// The browser's persistent storage under a folder of the virtual file system
// (IndexedDB through Emscripten's IDBFS). Mounting copies what an earlier
// visit stored into the folder, which takes a moment: nothing may read the
// folder before IsReady(). Every durable file write afterwards asks for the
// folder to be copied back (docs/web.md tells how durable that is).
class BrowserStorage {
public:
    // Mounts `directory` (created when missing) and starts loading it.
    static void Mount(const std::string& directory);
    // True once the stored files are in place, or loading failed.
    static bool IsReady();
    // True when the storage could not be used; the game then runs with
    // saves that last until the page is closed.
    static bool HasFailed();
    // Copies the folder to the storage now (again once a copy in progress ends).
    static void Sync();
};

}  // namespace Engine
