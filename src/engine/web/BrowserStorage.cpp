/*
 * Mounts a browser-backed folder and copies files both ways through script functions embedded in
 * the C++ code. Mount starts an asynchronous load, and IsReady and HasFailed poll a state object
 * kept on Module. Sync starts the copy back, which is skipped until loading has succeeded.
 */
#include "engine/web/BrowserStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

// One copy to the storage at a time; writes during a copy ask for one more,
// so the last state written is always the last one stored.
EM_JS(void, bistro_storage_mount, (const char* path), {
    var dir = UTF8ToString(path);
    var state = {ready : false, failed : false, syncing : false, again : false};
    Module["bistroStorage"] = state;
    var sync = function() {
        // After a failed load the folder may lack stored files, so copying it back could erase
        // them from the storage.
        if (state.failed || !state.ready) return;
        if (state.syncing) {
            // Three requests during one copy still lead to a single further copy.
            state.again = true;
            return;
        }
        state.syncing = true;
        FS.syncfs(false, function(error) {
            state.syncing = false;
            // A failed write leaves state.failed unset, so a later request tries again.
            if (error) {
                console.warn("[Web] Could not store the saves in the browser: " + error);
            } else {
                console.log("[Web] Saves stored in the browser");
            }
            if (state.again) {
                // Cleared before the restart, or each copy would start another without end.
                state.again = false;
                sync();
            }
        });
    };
    Module["bistroStorageSync"] = sync;
    try {
        FS.mount(IDBFS, {}, dir);
    } catch (error) {
        console.warn("[Web] The browser storage is not available: " + error);
        state.failed = true;
        // Failure counts as ready too, so that code waiting for IsReady() can go on.
        state.ready = true;
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) {
            console.warn("[Web] Could not read the saves stored in the browser: " + error);
            state.failed = true;
        }
        state.ready = true;
    });
});

// Packs the flags into bits: 0 before mounting or while loading, 1 when loaded, 3 when failed.
EM_JS(int, bistro_storage_state, (), {
    var state = Module["bistroStorage"];
    if (!state) return 0;
    return (state.ready ? 1 : 0) | (state.failed ? 2 : 0);
});

EM_JS(void, bistro_storage_sync, (), {
    if (Module["bistroStorageSync"]) Module["bistroStorageSync"]();
});

}  // namespace

void BrowserStorage::Mount(const std::string& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // Only a warning: the mount is still tried and reports its own failure through the state.
    if (ec) Debug::LogWarning(fmt::format("[Web] Cannot create {0}: {1}", directory, ec.message()));
    bistro_storage_mount(directory.c_str());
}

bool BrowserStorage::IsReady() { return (bistro_storage_state() & 1) != 0; }

bool BrowserStorage::HasFailed() { return (bistro_storage_state() & 2) != 0; }

void BrowserStorage::Sync() { bistro_storage_sync(); }

}  // namespace Engine
