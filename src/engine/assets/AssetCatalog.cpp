/*
 * Hands out assets by address: a request is queued, a later Poll loads it with the assets it
 * requires, and the handle then shows the result. Loaded assets sit in one table shared by all
 * requests and are counted: a successful load adds a reference and its release takes it back. At
 * zero the asset is destroyed and its requirements are given back in turn. The catalog is read on
 * first need and again after the root changes. All this state is one static object without
 * locking, so calls must not overlap between threads.
 */
#include "engine/assets/AssetCatalog.h"

#include <filesystem>
#include <map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/json/JsonInput.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/time/Time.h"

namespace Engine {

namespace Detail {

// One request, shared by the queue and its handle. `result` does not own the asset; the table of
// loaded assets does. A null `accepts` takes an asset of any type.
struct AssetLoad {
    std::string address;
    AssetLoadStatus status = AssetLoadStatus::InProgress;
    std::string error;
    Object* result = nullptr;
    bool released = false;
    std::int64_t requestFrame = 0;
    bool (*accepts)(const Object&) = nullptr;
    const char* typeName = nullptr;
    TaskCompletionSource<Object*> completion;
};

}  // namespace Detail

namespace {

namespace fs = std::filesystem;
constexpr int MaxRequirementDepth = 8;

struct CatalogEntry {
    std::string kind;
    std::string file;
    std::vector<std::string> required;  // addresses loaded with it
};

// The required addresses are kept as they were at load time, so unloading gives back exactly those
// references even if the catalog has been read again since.
struct LoadedAsset {
    std::unique_ptr<Object> asset;
    int references = 0;
    std::vector<std::string> required;
};

struct CatalogState {
    std::string root;
    bool catalogRead = false;
    std::string catalogError;
    std::map<std::string, CatalogEntry, std::less<>> entries;
    std::map<std::string, AssetCatalog::Loader, std::less<>> loaders;
    std::map<std::string, LoadedAsset, std::less<>> loaded;
    std::vector<std::shared_ptr<Detail::AssetLoad>> pending;
    std::vector<std::shared_ptr<Detail::AssetLoad>> due;  // reused between polls
};

CatalogState& State() {
    static CatalogState state;
    return state;
}

std::unique_ptr<Object> LoadTemplateFile(const std::string& path, std::string& error) {
    TemplateBuildResult result = TemplateBuilder::LoadTemplate(path);
    if (!result.Ok()) {
        error = result.errors.empty() ? fmt::format("cannot build {0}", path) : result.errors.front();
        return nullptr;
    }
    // Ownership moves from the build result to the returned pointer, so the built root outlives
    // `result`.
    return std::unique_ptr<Object>(result.root.release());
}

std::unique_ptr<Object> LoadAtlasFile(const std::string& path, std::string& error) {
    const auto document = JsonInput::Read(path, error);
    if (!document) return nullptr;
    std::string problem;
    // The atlas is named after its file without the extension, and gets the file's directory as
    // its base: "ui/icons.json" gives "icons" and "ui".
    auto atlas = SpriteAtlas::FromJson(*document, fs::path(path).stem().string(), problem,
                                       fs::path(path).parent_path().string());
    if (!atlas) error = fmt::format("{0}: {1}", path, problem);
    return atlas;
}

std::unique_ptr<Object> LoadAnimatorFile(const std::string& path, std::string& error) {
    std::vector<std::string> errors;
    auto controller = AnimatorController::LoadFile(path, errors);
    // The caller has room for one message, so only the first problem is passed on.
    if (!controller) error = errors.empty() ? fmt::format("cannot build {0}", path) : errors.front();
    return controller;
}

void EnsureLoaders(CatalogState& s) {
    // An empty table means the built-in kinds were not added yet. Once it holds anything they are
    // not written again, so a loader that replaced one of them stays.
    if (!s.loaders.empty()) return;
    s.loaders["template"] = &LoadTemplateFile;
    s.loaders["effect"] = &LoadTemplateFile;
    s.loaders["atlas"] = &LoadAtlasFile;
    s.loaders["animator"] = &LoadAnimatorFile;
}

// Paths must stay inside the catalog root.
bool IsSafeRelative(const std::string& file) {
    const fs::path path(file);
    if (file.empty() || path.is_absolute()) return false;
    for (const auto& part : path) {
        // Whole path parts are compared, so "fx/../a.json" is refused while "fx/a..b.json" is
        // accepted.
        if (part == "..") return false;
    }
    return true;
}

bool ReadRequired(const nlohmann::json& entry, std::vector<std::string>& required) {
    const auto list = entry.find("requires");
    // No "requires" is the normal case and leaves the list empty; a null value is not a list and
    // fails.
    if (list == entry.end()) return true;
    if (!list->is_array()) return false;
    for (const auto& address : *list) {
        if (!address.is_string()) return false;
        required.push_back(address.get<std::string>());
    }
    return true;
}

void ReadCatalog(CatalogState& s) {
    if (s.catalogRead) return;
    // Set before the read, so a missing or broken catalog is tried and logged once, not at each
    // request. The message is kept for Acquire to return until the root changes.
    s.catalogRead = true;
    s.entries.clear();
    s.catalogError.clear();
    const std::string path = (fs::path(AssetCatalog::Root()) / "catalog.json").string();
    std::string error;
    const auto document = JsonInput::Read(path, error);
    if (!document) {
        s.catalogError = fmt::format("Cannot read the asset catalog: {0}", error);
        Debug::LogError(s.catalogError);
        return;
    }
    if (!document->is_object()) {
        s.catalogError = fmt::format("The asset catalog {0} is not a JSON object", path);
        Debug::LogError(s.catalogError);
        return;
    }
    for (const auto& [address, entry] : document->items()) {
        const auto kind = entry.is_object() ? entry.find("kind") : entry.end();
        const auto file = entry.is_object() ? entry.find("file") : entry.end();
        // The order of these tests matters: each iterator is compared with the end before it is
        // used. A bad entry is logged and skipped, and the rest of the catalog still loads.
        if (!entry.is_object() || kind == entry.end() || !kind->is_string() || file == entry.end() ||
            !file->is_string() || !IsSafeRelative(file->get<std::string>())) {
            Debug::LogError(fmt::format("{0}: entry \"{1}\" needs a \"kind\" and a relative \"file\"", path, address));
            continue;
        }
        std::vector<std::string> required;
        if (!ReadRequired(entry, required)) {
            Debug::LogError(fmt::format("{0}: entry \"{1}\": \"requires\" must be a list of addresses", path, address));
            continue;
        }
        s.entries[address] = CatalogEntry{kind->get<std::string>(), file->get<std::string>(), std::move(required)};
    }
}

void Unreference(CatalogState& s, const std::string& address) {
    const auto it = s.loaded.find(address);
    if (it == s.loaded.end()) return;
    if (--it->second.references > 0) return;
    // The list is moved out first because erasing destroys the entry that holds it. Erasing before
    // the loop also means an asset goes before the assets it may still point to.
    const std::vector<std::string> required = std::move(it->second.required);
    s.loaded.erase(it);
    for (const std::string& other : required) Unreference(s, other);
}

Object* Acquire(CatalogState& s, const std::string& address, std::string& error, int depth = 0);

// What an asset names is loaded before it, so it can be used as soon as the asset is.
bool AcquireRequired(CatalogState& s, const std::string& address, const std::vector<std::string>& required,
                     std::string& error, int depth) {
    // This also ends circular requirements. The first asset is at depth 0, so a chain may reach
    // depth 8, nine assets in all, if the last requires nothing.
    if (!required.empty() && depth >= MaxRequirementDepth) {
        error = fmt::format("Address \"{0}\": required assets nest more than {1} deep", address, MaxRequirementDepth);
        return false;
    }
    for (std::size_t i = 0; i < required.size(); ++i) {
        std::string inner;
        if (Acquire(s, required[i], inner, depth + 1) != nullptr) continue;
        // Gives back what this call took: if the third of three fails, the first two are released.
        // The failed one holds no reference.
        for (std::size_t j = 0; j < i; ++j) Unreference(s, required[j]);
        error = fmt::format("Address \"{0}\" requires \"{1}\": {2}", address, required[i], inner);
        return false;
    }
    return true;
}

// Loads the asset of `address` into the shared table, or says why not.
Object* Acquire(CatalogState& s, const std::string& address, std::string& error, int depth) {
    // A further user adds one reference to this asset alone. Its requirements were counted once
    // when it was loaded and are given back once, when it goes.
    if (auto it = s.loaded.find(address); it != s.loaded.end()) {
        ++it->second.references;
        return it->second.asset.get();
    }
    ReadCatalog(s);
    const auto entry = s.entries.find(address);
    if (entry == s.entries.end()) {
        // When the catalog could not be read, that is the real cause, so its message is used
        // instead of "not in the catalog".
        error = s.catalogError.empty() ? fmt::format("Address \"{0}\" is not in the asset catalog", address)
                                       : s.catalogError;
        return nullptr;
    }
    EnsureLoaders(s);
    const auto loader = s.loaders.find(entry->second.kind);
    if (loader == s.loaders.end()) {
        error = fmt::format("Address \"{0}\": no loader for kind \"{1}\"", address, entry->second.kind);
        return nullptr;
    }
    const std::vector<std::string> required = entry->second.required;
    if (!AcquireRequired(s, address, required, error, depth)) return nullptr;
    const std::string path = (fs::path(AssetCatalog::Root()) / entry->second.file).string();
    std::unique_ptr<Object> asset = loader->second(path, error);
    if (!asset) {
        if (error.empty()) error = fmt::format("Address \"{0}\": cannot load {1}", address, path);
        // The requirements were acquired before the loader ran, so its failure must give them
        // back.
        for (const std::string& other : required) Unreference(s, other);
        return nullptr;
    }
    if (asset->Name().empty()) asset->SetName(address);
    // The slot is made only after the loader has succeeded, so a failed load leaves no empty entry
    // for later requests to find.
    LoadedAsset& slot = s.loaded[address];
    slot.asset = std::move(asset);
    slot.references = 1;
    slot.required = required;
    return slot.asset.get();
}

void Finish(CatalogState& s, Detail::AssetLoad& load) {
    std::string error;
    Object* asset = Acquire(s, load.address, error);
    // The type can be checked only on the loaded object. On a mismatch the reference just taken is
    // returned, which unloads the asset unless something else holds it.
    if (asset != nullptr && load.accepts != nullptr && !load.accepts(*asset)) {
        Unreference(s, load.address);
        asset = nullptr;
        error = fmt::format("Address \"{0}\" does not hold a {1}", load.address, load.typeName);
    }
    // The handle was released while the request waited. The reference goes straight back, and the
    // request ends as Failed with a null result.
    if (load.released) {
        if (asset != nullptr) Unreference(s, load.address);
        asset = nullptr;
    }
    load.result = asset;
    load.error = std::move(error);
    load.status = asset != nullptr ? AssetLoadStatus::Succeeded : AssetLoadStatus::Failed;
    // Comes last, so code that waited on the task finds result, error and status already final. A
    // failed load also completes the task, with nullptr.
    load.completion.TrySetResult(asset);
}

}  // namespace

bool AssetHandle::IsValid() const { return _load != nullptr && !_load->released; }

AssetLoadStatus AssetHandle::Status() const { return _load ? _load->status : AssetLoadStatus::None; }

// Failure counts as done. Release does not change the status, so a finished load stays done while
// its Result turns null.
bool AssetHandle::IsDone() const {
    return _load && (_load->status == AssetLoadStatus::Succeeded || _load->status == AssetLoadStatus::Failed);
}

const std::string& AssetHandle::Address() const {
    static const std::string none;
    return _load ? _load->address : none;
}

const std::string& AssetHandle::ErrorText() const {
    static const std::string none;
    return _load ? _load->error : none;
}

Object* AssetHandle::Result() const { return IsValid() ? _load->result : nullptr; }

// The task fails only for a handle without a load; a load that went wrong gives nullptr, with the
// reason in ErrorText.
Task<Object*> AssetHandle::Completion() const {
    return _load ? _load->completion.GetTask() : Task<Object*>::FromError("Invalid asset handle");
}

AssetHandle AssetCatalog::LoadAsync(const std::string& address) { return LoadAsync(address, nullptr, nullptr); }

AssetHandle AssetCatalog::LoadAsync(const std::string& address, bool (*accepts)(const Object&), const char* typeName) {
    CatalogState& s = State();
    auto load = std::make_shared<Detail::AssetLoad>();
    load->address = address;
    load->requestFrame = Time::FrameCount();
    load->accepts = accepts;
    load->typeName = typeName;
    // Nothing is read or checked yet: an unknown address also gets a valid handle and fails later,
    // in Poll.
    s.pending.push_back(load);
    return AssetHandle(std::move(load));
}

void AssetCatalog::Release(const AssetHandle& handle) {
    if (!handle.IsValid()) return;
    Detail::AssetLoad& load = *handle._load;
    // Marked first, so a second release of the same load stops at the check above and cannot take
    // away another user's reference. If the load is still pending there is no result yet, and
    // Finish returns the reference.
    load.released = true;
    if (load.result != nullptr) {
        load.result = nullptr;
        Unreference(State(), load.address);
    }
}

// Adds no reference, so the pointer is good only while some other holder keeps the asset loaded.
Object* AssetCatalog::FindLoaded(const std::string& address) {
    const auto& loaded = State().loaded;
    const auto it = loaded.find(address);
    return it == loaded.end() ? nullptr : it->second.asset.get();
}

std::vector<std::string> AssetCatalog::FilesOfKind(const std::string& kind) {
    CatalogState& s = State();
    ReadCatalog(s);
    std::vector<std::string> files;
    for (const auto& [address, entry] : s.entries) {
        if (entry.kind == kind) files.push_back((fs::path(Root()) / entry.file).string());
    }
    return files;
}

bool AssetCatalog::Contains(const std::string& address) {
    CatalogState& s = State();
    ReadCatalog(s);
    return s.entries.find(address) != s.entries.end();
}

void AssetCatalog::RegisterLoader(const std::string& kind, Loader loader) {
    CatalogState& s = State();
    // The built-in loaders go in first. Otherwise a custom kind in an empty table would make it
    // look filled, and they would never be added.
    EnsureLoaders(s);
    s.loaders[kind] = std::move(loader);
}

void AssetCatalog::SetRoot(std::string directory) {
    CatalogState& s = State();
    s.root = std::move(directory);
    // The next lookup that needs the catalog replaces the entries. Assets already loaded stay and
    // still answer to their addresses.
    s.catalogRead = false;
}

const std::string& AssetCatalog::Root() {
    CatalogState& s = State();
    if (s.root.empty()) s.root = (fs::path(Platform::ContentDirectory()) / "assets").string();
    return s.root;
}

void AssetCatalog::Poll() {
    CatalogState& s = State();
    if (s.pending.empty()) return;
    const std::int64_t frame = Time::FrameCount();
    s.due.clear();
    // A load asked for in this frame waits for the next one.
    std::erase_if(s.pending, [&](const std::shared_ptr<Detail::AssetLoad>& load) {
        if (load->requestFrame == frame) return false;
        s.due.push_back(load);
        return true;
    });
    for (const auto& load : s.due) Finish(s, *load);
    s.due.clear();
}

void AssetCatalog::ResetForTests() {
    CatalogState& s = State();
    // Handles to waiting loads become invalid, and those loads are never finished. Loaded assets
    // are destroyed whatever their count, while registered loaders stay.
    for (const auto& load : s.pending) load->released = true;
    s.pending.clear();
    s.loaded.clear();
    s.entries.clear();
    s.catalogRead = false;
    s.root.clear();
}

}  // namespace Engine
