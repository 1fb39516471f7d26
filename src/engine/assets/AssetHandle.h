#pragma once

#include <memory>
#include <string>

#include "engine/routines/Task.h"
#include "engine/scene/Object.h"

namespace Engine {

enum class AssetLoadStatus { None, InProgress, Succeeded, Failed };

namespace Detail {
struct AssetLoad;
}

// One load of a catalog address. Copies share the load. Released handles
// (and default-constructed ones) are not valid.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Detail::AssetLoad> load) : _load(std::move(load)) {}

    bool IsValid() const;
    AssetLoadStatus Status() const;
    bool IsDone() const;
    const std::string& Address() const;
    // Why the load failed; empty otherwise.
    const std::string& ErrorText() const;
    // The loaded asset; nullptr until it succeeded, after a failure, or once released.
    Object* Result() const;
    template <class T>
    T* Result() const { return dynamic_cast<T*>(Result()); }
    // Completes when the load ends: with the asset, or with nullptr on failure
    // (Status() then says Failed and ErrorText() why).
    Task<Object*> Completion() const;

    bool operator==(const AssetHandle& other) const { return _load == other._load; }

private:
    friend class AssetCatalog;
    std::shared_ptr<Detail::AssetLoad> _load;
};

}  // namespace Engine
