/*
 * Keeps one entry per address with the handle of its catalog load, and answers lookups from that
 * handle without waiting. LoadAssets must come first and its task should finish before an asset is
 * fetched; a lookup made too early logs an error and gives nullptr. Releasing leaves the entry in
 * place, which lets FindAsset tell an address that was never loaded from one whose handle is no
 * longer valid.
 */
#include "core/assets/AddressAssetsProvider.h"

#include <exception>

#include <fmt/format.h>

#include "core/reflection/TypeName.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/routines/WhenAll.h"
#include "tools/log/Log.h"

namespace Game::Assets {

using Velto::Tools::Log::Log;

Engine::Task<void> AddressAssetsProvider::LoadAssets(const std::vector<std::string>& addresses) {
    std::vector<Engine::Task<void>> tasks;
    tasks.reserve(addresses.size());
    try {
        for (const std::string& address : addresses) {
            AssetInfo& info = _assets.try_emplace(address, AssetInfo{address, {}}).first->second;
            info.Handle = Engine::AssetCatalog::LoadAsync(address);
            tasks.emplace_back(info.Handle.Completion());
        }
    } catch (...) {
        // An exception while starting a load reaches the caller through the task, not from the
        // call itself. Entries filled before it stay in the map.
        return Engine::Task<void>::FromException(std::current_exception());
    }
    return Engine::WhenAll(tasks);
}

void AddressAssetsProvider::ReleaseAssets(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) {
        const auto it = _assets.find(address);
        if (it == _assets.end() || !it->second.Handle.IsValid()) continue;
        Engine::AssetCatalog::Release(it->second.Handle);
    }
}

const AddressAssetsProvider::AssetInfo* AddressAssetsProvider::FindInfo(const std::string& id) const {
    const auto it = _assets.find(id);
    // The pointer stays good as more addresses are added, since unordered_map does not move its
    // elements on a rehash.
    return it == _assets.end() ? nullptr : &it->second;
}

Engine::Object* AddressAssetsProvider::FindAsset(const std::string& id, const AssetType& type) {
    const AssetInfo* info = FindInfo(id);
    if (info == nullptr) {
        Log::Error(this, "Asset with id " + id + " not loaded yet");
        return nullptr;
    }
    const Engine::AssetHandle& handle = info->Handle;
    // Validity is settled before the status or result is read from the handle.
    if (!handle.IsValid()) {
        Log::Error(this, "Asset with id " + id + " was loaded but then unloaded");
        return nullptr;
    }
    switch (handle.Status()) {
        case Engine::AssetLoadStatus::Failed:
            Log::Error(this, "Asset with id " + id + " loading failed");
            return nullptr;
        case Engine::AssetLoadStatus::Succeeded: {
            Engine::Object* asset = handle.Result();
            // A null result and an object of the wrong type share one message, which names the
            // requested type and not the one found.
            if (asset != nullptr && type.accepts(*asset)) return asset;
            Log::Error(this, fmt::format("Asset is not \"{0}\" type", FullTypeName(*type.type)));
            return nullptr;
        }
        // Any status other than failed or succeeded is reported as still loading.
        default:
            Log::Error(this, "Proto with id " + id + " loading");
            return nullptr;
    }
}

}  // namespace Game::Assets
